#!/usr/bin/env python3
"""Checks that slot 1 of every slot table in a library is the compiler's scalar deleting
destructor of the table's class: finds each table (??_7Class@@6B@) in the linker's map, reads
the address in its second entry from the image, and looks that address up in the map.

    check-slot-one.py MAP IMAGE
"""
import re
import struct
import sys

SYMBOL = re.compile(r"^\s*[0-9a-fA-F]{4}:[0-9a-fA-F]{8}\s+(\S+)\s+([0-9a-fA-F]+)\s")
TABLE = re.compile(r"^\?\?_7(.+?)@@6B@$")


def read_map(path):
    """The map's symbols: name -> address, address -> names."""
    addresses, names = {}, {}
    with open(path, encoding="latin-1") as lines:
        for line in lines:
            found = SYMBOL.match(line)
            if found:
                name, address = found.group(1), int(found.group(2), 16)
                addresses[name] = address
                names.setdefault(address, []).append(name)
    return addresses, names


def read_image(path):
    """Reads a pointer at an address the image would have at its preferred base."""
    data = open(path, "rb").read()
    header = struct.unpack_from("<I", data, 0x3C)[0]
    magic = struct.unpack_from("<H", data, header + 24)[0]
    wide = magic == 0x20B
    base = struct.unpack_from("<Q" if wide else "<I", data, header + 24 + (24 if wide else 28))[0]
    section_count = struct.unpack_from("<H", data, header + 6)[0]
    optional_size = struct.unpack_from("<H", data, header + 20)[0]
    sections = []
    for index in range(section_count):
        at = header + 24 + optional_size + 40 * index
        size, rva, raw_size, raw = struct.unpack_from("<IIII", data, at + 8)
        sections.append((rva, max(size, raw_size), raw))

    def pointer_at(address):
        rva = address - base
        for start, size, raw in sections:
            if start <= rva < start + size:
                return struct.unpack_from("<Q" if wide else "<I", data, raw + rva - start)[0]
        raise ValueError(f"address {address:#x} is in no section")

    return pointer_at, 8 if wide else 4


def main(map_path, image_path):
    addresses, names = read_map(map_path)
    pointer_at, pointer_size = read_image(image_path)
    tables = [(TABLE.match(name).group(1), address)
              for name, address in addresses.items() if TABLE.match(name)]
    if not tables:
        sys.exit(f"{map_path}: no slot tables")
    faults = []
    for owner, address in sorted(tables):
        slot_one = pointer_at(address + pointer_size)
        found = names.get(slot_one, [])
        if not any(name.startswith(f"??_G{owner}@@") for name in found):
            faults.append(f"{owner}: slot 1 is {', '.join(found) or hex(slot_one)}")
    if faults:
        sys.exit(f"{image_path}: slot 1 is not the scalar deleting destructor:\n  " +
                 "\n  ".join(faults))
    print(f"{image_path}: slot 1 of {', '.join(owner for owner, _ in sorted(tables))} "
          "is the scalar deleting destructor")


if __name__ == "__main__":
    main(*sys.argv[1:])
