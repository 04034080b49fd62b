"""Finds each module of a dump in the symbol stores by the dump's own keys: the image by its time
stamp and size in memory, then its program database by the GUID and age of the dump's CodeView
record, or, where the dump has none (Wine writes none), of the image's own CodeView entry. What
is found is copied into one folder, each image under the name the dump gives it and each
database beside it under the name its image records, as a debugger looks for them."""

import os
from dataclasses import dataclass
from typing import List, Optional

from codeview import CodeView
from minidump import Minidump, Module
from pe_image import ImageError, read_image_facts
from symbol_store import SymbolStores, image_key


@dataclass
class ModuleSymbols:
    module: Module
    image_key: str
    image_store: Optional[str] = None  # the store that had the image
    version: Optional[str] = None
    codeview: Optional[CodeView] = None
    database_store: Optional[str] = None  # the store that had the program database
    problem: Optional[str] = None  # why a file found could not serve

    @property
    def database_name(self) -> Optional[str]:
        if self.codeview is None:
            return None
        return self.codeview.database.replace("\\", "/").rsplit("/", 1)[-1]


def _find(module: Module, stores: SymbolStores, folder: str) -> ModuleSymbols:
    found = ModuleSymbols(module, image_key(module.time_stamp, module.size),
                          codeview=module.codeview)
    image = os.path.join(folder, module.name)
    found.image_store = stores.fetch(module.name, found.image_key, image)
    if found.image_store:
        try:
            facts = read_image_facts(image)
        except ImageError as error:
            os.remove(image)
            found.image_store, found.problem = None, str(error)
            return found
        found.version = facts.version
        found.codeview = found.codeview or facts.codeview
    if found.database_name:
        found.database_store = stores.fetch(found.database_name, found.codeview.store_key,
                                            os.path.join(folder, found.database_name))
    return found


def find_module_symbols(dump: Minidump, stores: SymbolStores, folder: str) -> List[ModuleSymbols]:
    return [_find(module, stores, folder) for module in dump.modules]
