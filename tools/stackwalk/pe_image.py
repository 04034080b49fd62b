"""What an image file says of itself that the report and the symbol store need: the time stamp
and size in memory a store files it under, its CodeView entry (which database belongs to it,
under which GUID and age) and the file version of its version resource."""

import struct
from dataclasses import dataclass
from typing import Optional, Tuple

from codeview import CodeView, parse_codeview

DEBUG_DIRECTORY_INDEX = 6
RESOURCE_DIRECTORY_INDEX = 2
DEBUG_TYPE_CODEVIEW = 2
RT_VERSION = 16
FIXED_FILE_INFO_SIGNATURE = struct.pack("<I", 0xFEEF04BD)


class ImageError(Exception):
    """The file is no program image, or a damaged one."""


@dataclass
class ImageFacts:
    time_stamp: int
    size_of_image: int
    codeview: Optional[CodeView]
    version: Optional[str]


class _Image:
    def __init__(self, data: bytes, path: str):
        self.data = data
        self.path = path
        if data[:2] != b"MZ":
            raise ImageError(f"{path} is no program image")
        (headers,) = self.unpack("<I", 60)
        if data[headers:headers + 4] != b"PE\0\0":
            raise ImageError(f"{path} is no program image")
        file_header = headers + 4
        self.section_count, self.time_stamp = self.unpack("<HI", file_header + 2)
        optional_size, = self.unpack("<H", file_header + 16)
        self.optional = file_header + 20
        self.sections = self.optional + optional_size
        magic, = self.unpack("<H", self.optional)
        self.size_of_image, = self.unpack("<I", self.optional + 56)
        # The data directories follow 96 bytes of a PE32 optional header, 112 of a PE32+ one.
        self.directories = self.optional + (112 if magic == 0x20B else 96)

    def unpack(self, layout: str, offset: int):
        size = struct.calcsize(layout)
        if offset < 0 or offset + size > len(self.data):
            raise ImageError(f"{self.path} is cut short")
        return struct.unpack_from(layout, self.data, offset)

    def directory(self, index: int) -> Tuple[int, int]:
        return self.unpack("<II", self.directories + index * 8)

    def offset_of(self, rva: int) -> int:
        for index in range(self.section_count):
            size, start, _raw_size, raw = self.unpack("<IIII", self.sections + index * 40 + 8)
            if start <= rva < start + size:
                return rva - start + raw
        raise ImageError(f"{self.path}: the address {rva:#x} lies outside every section")

    def codeview(self) -> Optional[CodeView]:
        rva, size = self.directory(DEBUG_DIRECTORY_INDEX)
        if rva == 0:
            return None
        entries = self.offset_of(rva)
        # Entries of 28 bytes: the type at 12, the file offset of the data at 24.
        for entry in range(entries, entries + size, 28):
            entry_type, = self.unpack("<I", entry + 12)
            data_size, _data_rva, data_at = self.unpack("<III", entry + 16)
            if entry_type == DEBUG_TYPE_CODEVIEW:
                codeview = parse_codeview(self.data[data_at:data_at + data_size])
                if codeview:
                    return codeview
        return None

    def _first_entry(self, directory: int, wanted: Optional[int]) -> Optional[int]:
        """The entry of a resource directory with the ID `wanted` (any when None), as the
        offset it points to relative to the resource section."""
        named, numbered = self.unpack("<HH", directory + 12)
        for entry in range(directory + 16, directory + 16 + (named + numbered) * 8, 8):
            identifier, target = self.unpack("<II", entry)
            if wanted is None or identifier == wanted:
                return target & 0x7FFFFFFF
        return None

    def version(self) -> Optional[str]:
        rva, _size = self.directory(RESOURCE_DIRECTORY_INDEX)
        if rva == 0:
            return None
        root = self.offset_of(rva)
        # Type, name and language: three levels of directories down to the data entry.
        at = self._first_entry(root, RT_VERSION)
        for _level in range(2):
            if at is None:
                return None
            at = self._first_entry(root + at, None)
        if at is None:
            return None
        data_rva, data_size = self.unpack("<II", root + at)
        start = self.offset_of(data_rva)
        resource = self.data[start:start + data_size]
        fixed = resource.find(FIXED_FILE_INFO_SIGNATURE)
        if fixed < 0 or fixed + 16 > len(resource):
            return None
        most, least = struct.unpack_from("<II", resource, fixed + 8)
        return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


def read_image_facts(path: str) -> ImageFacts:
    with open(path, "rb") as file:
        image = _Image(file.read(), path)
    return ImageFacts(image.time_stamp, image.size_of_image, image.codeview(), image.version())
