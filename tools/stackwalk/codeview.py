"""The CodeView record ("RSDS") that ties an image to its program database: the database's
GUID and age, under which a symbol store keeps it, and its name. Images carry it in their debug
directory; Windows' minidumps copy it into their module list, Wine's do not."""

import struct
from dataclasses import dataclass
from typing import Optional

SIGNATURE = b"RSDS"
NAME_OFFSET = 24  # after the signature, the GUID's 16 bytes and the age


@dataclass
class CodeView:
    guid: bytes  # the GUID's 16 bytes as stored: Data1, Data2 and Data3 little-endian
    age: int
    database: str

    @property
    def store_key(self) -> str:
        """The database's folder in a symbol store: the GUID's fields as %08X, %04X, %04X and
        eight %02X, then the age as %X."""
        data1, data2, data3 = struct.unpack_from("<IHH", self.guid)
        return f"{data1:08X}{data2:04X}{data3:04X}{self.guid[8:].hex().upper()}{self.age:X}"


def parse_codeview(record: bytes) -> Optional[CodeView]:
    if len(record) <= NAME_OFFSET or record[:4] != SIGNATURE:
        return None
    (age,) = struct.unpack_from("<I", record, 20)
    database = record[NAME_OFFSET:].split(b"\0", 1)[0].decode("utf-8", "replace")
    return CodeView(record[4:20], age, database)
