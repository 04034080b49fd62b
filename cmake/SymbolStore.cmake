# The keys under which a symbol store keeps an image and its program database: what a minidump
# records of a module, and so what debuggers and crash processors look for (script mode,
# included by PackArchives.cmake). A store holds them as
#   <image name>/<IMAGE_KEY>/<image name>    and    <database name>/<PDB_KEY>/<database name>.
#   symbol_store_keys(IMAGE IMAGE_KEY PDB_KEY)
#   symbol_store_add(STORE IMAGE NAME PDB)
# IMAGE_KEY: the PE header's TimeDateStamp as %08X followed by its SizeOfImage as %x.
# PDB_KEY: the GUID of the CodeView entry ("RSDS") of the debug directory, as Data1 %08X,
# Data2 and Data3 %04X and the eight bytes of Data4 %02X, followed by the age as %X; empty for
# an image without one.

# The COUNT bytes of FILE at OFFSET (an expression), as upper-case hexadecimal digits.
function(_symbol_store_bytes file offset count result)
  math(EXPR offset "${offset}")
  file(READ ${file} bytes OFFSET ${offset} LIMIT ${count} HEX)
  string(LENGTH "${bytes}" length)
  math(EXPR whole "${count} * 2")
  if(NOT length EQUAL whole)
    message(FATAL_ERROR "${file} is cut short at ${offset}")
  endif()
  string(TOUPPER "${bytes}" bytes)
  set(${result} ${bytes} PARENT_SCOPE)
endfunction()

# The little-endian number of COUNT bytes at OFFSET, as hexadecimal digits, the most
# significant first (so that four bytes give %08X).
function(_symbol_store_hex file offset count result)
  _symbol_store_bytes(${file} "${offset}" ${count} bytes)
  set(digits "")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    math(EXPR at "${index} * 2")
    string(SUBSTRING ${bytes} ${at} 2 byte)
    string(PREPEND digits ${byte})
  endforeach()
  set(${result} ${digits} PARENT_SCOPE)
endfunction()

# The same number in decimal.
function(_symbol_store_number file offset count result)
  _symbol_store_hex(${file} "${offset}" ${count} digits)
  math(EXPR number "0x${digits}")
  set(${result} ${number} PARENT_SCOPE)
endfunction()

# A number as lower-case hexadecimal digits without leading zeros (%x).
function(_symbol_store_short_hex number result)
  math(EXPR digits "${number}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING ${digits} 2 -1 digits)
  set(${result} ${digits} PARENT_SCOPE)
endfunction()

# The file offset of the relative address RVA, through the COUNT section headers (40 bytes
# each: the size in memory at 8, the address at 12, the file offset at 20) at SECTIONS.
function(_symbol_store_offset file sections count rva result)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    math(EXPR header "${sections} + ${index} * 40")
    _symbol_store_number(${file} "${header} + 8" 4 size)
    _symbol_store_number(${file} "${header} + 12" 4 start)
    _symbol_store_number(${file} "${header} + 20" 4 raw)
    math(EXPR end "${start} + ${size}")
    if(rva GREATER_EQUAL start AND rva LESS end)
      math(EXPR offset "${rva} - ${start} + ${raw}")
      set(${result} ${offset} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${file}: the address ${rva} lies outside every section")
endfunction()

function(symbol_store_keys image image_key_result pdb_key_result)
  _symbol_store_number(${image} 60 4 headers)  # e_lfanew
  _symbol_store_bytes(${image} ${headers} 4 signature)
  if(NOT signature STREQUAL "50450000")  # "PE\0\0"
    message(FATAL_ERROR "${image} is no program image")
  endif()
  # The file header (20 bytes) follows the signature, the optional header the file header.
  math(EXPR file_header "${headers} + 4")
  _symbol_store_number(${image} "${file_header} + 2" 2 section_count)
  _symbol_store_hex(${image} "${file_header} + 4" 4 timestamp)
  _symbol_store_number(${image} "${file_header} + 16" 2 optional_size)
  math(EXPR optional "${file_header} + 20")
  math(EXPR sections "${optional} + ${optional_size}")
  _symbol_store_number(${image} "${optional} + 56" 4 image_size)
  _symbol_store_short_hex(${image_size} image_size)
  set(${image_key_result} ${timestamp}${image_size} PARENT_SCOPE)

  # The debug directory is the seventh data directory (8 bytes each), which start after 96
  # bytes of a PE32 optional header and after 112 of a PE32+ one.
  set(${pdb_key_result} "" PARENT_SCOPE)
  _symbol_store_number(${image} ${optional} 2 magic)
  if(magic EQUAL 0x20B)
    math(EXPR debug "${optional} + 112 + 6 * 8")
  else()
    math(EXPR debug "${optional} + 96 + 6 * 8")
  endif()
  _symbol_store_number(${image} ${debug} 4 debug_rva)
  _symbol_store_number(${image} "${debug} + 4" 4 debug_size)
  if(debug_rva EQUAL 0)
    return()
  endif()
  _symbol_store_offset(${image} ${sections} ${section_count} ${debug_rva} entry)
  math(EXPR end "${entry} + ${debug_size}")
  # Entries of 28 bytes: the type at 12 (2: CodeView), the file offset of its data at 24.
  while(entry LESS end)
    _symbol_store_number(${image} "${entry} + 12" 4 type)
    _symbol_store_number(${image} "${entry} + 24" 4 record)
    math(EXPR entry "${entry} + 28")
    if(type EQUAL 2)
      _symbol_store_bytes(${image} ${record} 4 signature)
      if(signature STREQUAL "52534453")  # "RSDS", then the GUID and the age
        _symbol_store_hex(${image} "${record} + 4" 4 data1)
        _symbol_store_hex(${image} "${record} + 8" 2 data2)
        _symbol_store_hex(${image} "${record} + 10" 2 data3)
        _symbol_store_bytes(${image} "${record} + 12" 8 data4)
        _symbol_store_number(${image} "${record} + 20" 4 age)
        _symbol_store_short_hex(${age} age)
        string(TOUPPER ${age} age)
        set(${pdb_key_result} ${data1}${data2}${data3}${data4}${age} PARENT_SCOPE)
        return()
      endif()
    endif()
  endwhile()
endfunction()

# Files IMAGE in STORE as NAME (the name a minidump records of the module), with its program
# database PDB, under their keys.
function(symbol_store_add store image name pdb)
  symbol_store_keys(${image} image_key pdb_key)
  if(NOT pdb_key)
    message(FATAL_ERROR "${image} names no program database")
  endif()
  file(MAKE_DIRECTORY ${store}/${name}/${image_key})
  file(COPY_FILE ${image} ${store}/${name}/${image_key}/${name})
  get_filename_component(pdb_name ${pdb} NAME)
  file(COPY ${pdb} DESTINATION ${store}/${pdb_name}/${pdb_key})
endfunction()
