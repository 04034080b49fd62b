"""Symbol stores, as our symbols archive lays them out (cmake/SymbolStore.cmake), zipped or
unpacked: a file kept as <name>/<key>/<name>, an image under its time stamp and size in memory, a
program database under its GUID and age. Several stores are searched in the order given."""

import os
import shutil
import zipfile
import zlib
from typing import Dict, List, Optional, Tuple


class StoreError(Exception):
    """A store that cannot be read."""


def image_key(time_stamp: int, size: int) -> str:
    """An image's folder: its TimeDateStamp as %08X followed by its SizeOfImage as %x."""
    return f"{time_stamp:08X}{size:x}"


class _Store:
    """One store: where each (name, key) lies, names compared as Windows compares them."""

    def __init__(self, path: str):
        self.path = path
        self.entries: Dict[Tuple[str, str], str] = {}
        self.archive: Optional[zipfile.ZipFile] = None
        if os.path.isdir(path):
            for folder, _subfolders, files in os.walk(path):
                for file in files:
                    self._add(os.path.relpath(os.path.join(folder, file), path).split(os.sep))
        elif zipfile.is_zipfile(path):
            try:
                self.archive = zipfile.ZipFile(path)
                for member in self.archive.namelist():
                    self._add(member.split("/"))
            except (zipfile.BadZipFile, OSError) as error:
                raise StoreError(f"cannot read the symbols archive {path}: {error}") from None
        elif os.path.exists(path):
            raise StoreError(f"{path} is neither a symbols archive (zip) nor a store folder")
        else:
            raise StoreError(f"{path} does not exist")

    def _add(self, parts: List[str]):
        # Any depth: an archive keeps the store in a folder of its own name.
        if len(parts) >= 3 and parts[-1] and parts[-3].lower() == parts[-1].lower():
            self.entries.setdefault((parts[-1].lower(), parts[-2].upper()), "/".join(parts))

    def copy(self, name: str, key: str, destination: str) -> bool:
        entry = self.entries.get((name.lower(), key.upper()))
        if entry is None:
            return False
        try:
            if self.archive:
                with self.archive.open(entry) as source, open(destination, "wb") as target:
                    shutil.copyfileobj(source, target)
            else:
                shutil.copyfile(os.path.join(self.path, entry), destination)
        except (zipfile.BadZipFile, zlib.error, OSError) as error:
            raise StoreError(f"cannot read {entry} from {self.path}: {error}") from None
        return True


class SymbolStores:
    def __init__(self, paths: List[str]):
        self.stores = [_Store(path) for path in paths]

    def fetch(self, name: str, key: str, destination: str) -> Optional[str]:
        """Copies the file kept as name/key/name to `destination`; returns the store it came
        from, or None where no store has it."""
        for store in self.stores:
            if store.copy(name, key, destination):
                return store.path
        return None
