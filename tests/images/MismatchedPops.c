/* Calls whose callee pops another number of bytes than its declaration promises: what a caller
   and a callee built by compilers that size an argument differently do to each other (clang
   gives an empty tag no stack slot where g++ gives it 4 bytes). The callees are written in
   assembly so that each pops exactly what its name says; the stdcall name of each tells the
   size its callers are compiled for. The image is only read by the check, never run. */

int __stdcall popsMoreThanDeclared(int first, int second);
int __stdcall popsLessThanDeclared(int first, int second);
int __stdcall popsWithoutArguments(void);
int __stdcall popsAsDeclared(int first, int second);

__asm__(
    ".text\n"
    ".globl _popsMoreThanDeclared@8\n"
    "_popsMoreThanDeclared@8:\n"
    "  movl 4(%esp), %eax\n"
    "  ret $12\n"
    ".globl _popsLessThanDeclared@8\n"
    "_popsLessThanDeclared@8:\n"
    "  movl 4(%esp), %eax\n"
    "  ret $4\n"
    ".globl _popsWithoutArguments@0\n"
    "_popsWithoutArguments@0:\n"
    "  xorl %eax, %eax\n"
    "  ret $4\n"
    ".globl _popsAsDeclared@8\n"
    "_popsAsDeclared@8:\n"
    "  movl 4(%esp), %eax\n"
    "  ret $8\n");

int main(void) {
    return popsMoreThanDeclared(1, 2) + popsLessThanDeclared(3, 4) + popsWithoutArguments() +
           popsAsDeclared(5, 6);
}
