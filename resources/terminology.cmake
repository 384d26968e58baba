# The scripting terminology. The fourteen settings have no entries: scripts use their codes.

append_bytes(terminology
  INT16 1  UINT8 1  UINT8 0  # resource version; terminology version 1.0
  INT16 0  INT16 0           # language, script

  INT16 1  # suites: name, description, code, level, version
  PSTRING "${category}"  PSTRING "Black-and-white filters"  CODE ${event_code}  INT16 1  INT16 1

  INT16 1  # events: name, description, class, code
  PSTRING "${filter_name}"  PSTRING "filter plug-in"  CODE ${event_code}  CODE ${event_code}
  CODE null    PSTRING ""  INT16 0       # the reply
  CODE "#ImR"  PSTRING ""  INT16 0xB000  # the direct parameter

  INT16 3  # parameters: name, key, type, description, flags
  PSTRING "Horizontal"  CODE Hrzn  CODE long  PSTRING "horizontal position"  INT16 0
  PSTRING "Vertical"    CODE Vrtc  CODE long  PSTRING "vertical position"    INT16 0
  PSTRING "Intensity"   CODE Intn  CODE doub  PSTRING "Intensity"            INT16 0

  INT16 0  INT16 0  INT16 0)  # classes, comparison operators, enumerations
