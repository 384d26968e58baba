# Turns readable descriptions of the host's binary resources into resource scripts.
#
# A description is a sequence of kinds, each followed by its value:
#   UINT8, INT16, INT32   a little-endian integer
#   CODE                  a four-character code, stored as an integer and so backwards
#   PSTRING               a length byte, then the characters
#   CSTRING               the characters, then a zero byte
# Bytes are collected in a variable, as hexadecimal digits.

function(integer_to_hex out value byte_count)
  set(hex "")
  foreach(byte RANGE 1 ${byte_count})
    math(EXPR digits "0x100 | ((${value} >> (8 * (${byte} - 1))) & 0xFF)" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING ${digits} 3 2 digits)
    string(APPEND hex ${digits})
  endforeach()
  set(${out} ${hex} PARENT_SCOPE)
endfunction()

# append_bytes(<variable> <kind> <value> ...)
function(append_bytes variable)
  set(all "${${variable}}")
  set(description "${ARGN}")
  while(NOT description STREQUAL "")
    list(POP_FRONT description kind value)
    string(HEX "${value}" characters)
    if(kind MATCHES "^U?INT(8|16|32)$")
      math(EXPR byte_count "${CMAKE_MATCH_1} / 8")
      integer_to_hex(hex ${value} ${byte_count})
    elseif(kind STREQUAL "CODE" AND value MATCHES "^....$")
      integer_to_hex(hex 0x${characters} 4)
    elseif(kind STREQUAL "PSTRING")
      string(LENGTH "${value}" length)
      integer_to_hex(hex ${length} 1)
      string(APPEND hex "${characters}")
    elseif(kind STREQUAL "CSTRING")
      set(hex ${characters}00)
    else()
      message(FATAL_ERROR "Cannot encode ${kind} \"${value}\"")
    endif()
    string(APPEND all ${hex})
  endwhile()
  set(${variable} ${all} PARENT_SCOPE)
endfunction()

# append_property(<list> <key> <kind> <value> ...): adds one property as an element of the list.
# Its data is filled with zeros to a multiple of four bytes, and its length counts them.
function(append_property properties_variable key)
  set(data "")
  append_bytes(data ${ARGN})
  string(LENGTH ${data} digits)
  math(EXPR length "(${digits} / 2 + 3) / 4 * 4")
  math(EXPR missing "${length} - ${digits} / 2")
  string(REPEAT 00 ${missing} filling)
  set(header "")
  append_bytes(header CODE 8BIM CODE ${key} INT32 0 INT32 ${length})
  set(${properties_variable} ${${properties_variable}} ${header}${data}${filling} PARENT_SCOPE)
endfunction()

# write_resource(<file> <type> <identifier> <bytes>): a script with one US English resource.
function(write_resource file type identifier hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped ${hex})
  file(CONFIGURE OUTPUT ${file} @ONLY
       CONTENT "LANGUAGE 9, 1\n@identifier@ @type@ { \"@escaped@\" }\n")
endfunction()
