# The property list: what the host learns about the module without calling it.

append_property(properties kind CODE 8BFM)  # a filter
append_property(properties name PSTRING "${filter_name}")
append_property(properties catg PSTRING "${category}")
append_property(properties vers INT32 0x00040000)  # filter interface 4.0
append_property(properties 8664 CSTRING "PluginMain")

# Scripting: version, class, event, the terminology resource, and the name scripts call us by.
append_property(properties hstm
  INT32 0  CODE ${event_code}  CODE ${event_code}  INT16 ${resource_id}
  CSTRING "98b5a608-46ce-11d3-bd6b-Graylithep4")

# Grayscale, RGB, CMYK, HSL, HSB and multichannel; duotone and Lab.
append_property(properties mode UINT8 0x5F  UINT8 0xC0  UINT8 0  UINT8 0)
append_property(properties enbl
  CSTRING "in (PSHOP_ImageMode, RGBMode) ||PSHOP_ImageDepth == 16 ||PSHOP_ImageDepth == 32"
  INT32 0)  # zeros up to 84 bytes
append_property(properties ms32 INT32 20000000  INT32 20000000)  # largest height and width
append_property(properties wnsc INT32 1)

# For each case: input handling, output handling (4 is white matte) and two bytes of flags.
# 0x06: works with blank data, filters layer masks.
# 0x08: writes outside the selection.
# 0x01 stays clear: we write three planes, so the host must copy the source to keep transparency.
set(whole    UINT8 4  UINT8 4  UINT8 0x06  UINT8 0)
set(selected UINT8 4  UINT8 4  UINT8 0x0E  UINT8 0)
append_property(properties fici
  ${whole} ${selected}   # flat image
  ${selected}            # floating selection
  ${whole} ${selected}   # layer with editable transparency
  ${whole} ${selected})  # layer with preserved transparency

list(LENGTH properties property_count)
append_bytes(property_list INT16 1  INT32 0  INT32 ${property_count})  # the two versions first
string(APPEND property_list ${properties})
