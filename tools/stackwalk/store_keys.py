"""Prints the keys under which a symbol store keeps an image and its program database, one a
line: the image's, then the database's (an empty line for an image that names none). The build
files its archives with them, so that they are the keys the crash reader looks up.
    python3 store_keys.py IMAGE"""

import sys

from pe_image import ImageError, read_image_facts
from symbol_store import image_key


def main(arguments):
    if len(arguments) != 1:
        print("usage: store_keys.py IMAGE", file=sys.stderr)
        return 2
    try:
        facts = read_image_facts(arguments[0])
    except (ImageError, OSError) as error:
        print(f"store_keys: {error}", file=sys.stderr)
        return 1
    print(image_key(facts.time_stamp, facts.size_of_image))
    print(facts.codeview.store_key if facts.codeview else "")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
