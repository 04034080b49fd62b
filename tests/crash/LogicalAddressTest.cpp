/*
 * Checks getLogicalAddress against a separate walk over the executable's own section headers. A
 * function and a global variable must give the module's path, a section number and an offset
 * within that section. A stack address and null must give false and cleared outputs.
 */
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "crash/LogicalAddress.h"

namespace {

// Initialized and writable, so it lies in a data section and not beside the code.
int dataInTheExecutable = 5;

// The section of the running executable that holds `address`, found by name in its headers.
const IMAGE_SECTION_HEADER* sectionHolding(const void* address, WORD& number) {
    const auto* image = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(headers);
    // An address below the image wraps around to a very large unsigned distance, which lies past
    // the sections and so matches none.
    const auto relative = static_cast<DWORD_PTR>(static_cast<const BYTE*>(address) - image);
    for (number = 0; number < headers->FileHeader.NumberOfSections; ++number) {
        if (relative >= sections[number].VirtualAddress &&
            relative < sections[number].VirtualAddress + sections[number].Misc.VirtualSize)
            return &sections[number];
    }
    return nullptr;
}

std::string executableName() {
    char name[MAX_PATH];
    GetModuleFileNameA(nullptr, name, MAX_PATH);
    return name;
}

TEST(LogicalAddress, NamesTheSectionAndOffsetInTheModuleThatHoldsTheAddress) {
    const void* addresses[] = {reinterpret_cast<const void*>(&sectionHolding), &dataInTheExecutable};
    for (const void* address : addresses) {
        WORD index = 0;
        const IMAGE_SECTION_HEADER* expected = sectionHolding(address, index);
        ASSERT_NE(expected, nullptr);
        char module[kModuleNameBytes];
        DWORD section = 0;
        ULONGLONG offset = 0;
        EXPECT_TRUE(getLogicalAddress(address, module, section, offset));
        // Section numbers count from 1, while the index found in the headers counts from 0.
        EXPECT_EQ(section, index + 1u);
        // The offset counts from the section's start: 0x1234 bytes above the image, in a section
        // at 0x1000, gives 0x234.
        EXPECT_EQ(offset, static_cast<ULONGLONG>(static_cast<const BYTE*>(address) -
                                                 reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr)) -
                                                 expected->VirtualAddress));
        EXPECT_EQ(module, executableName());
    }
}

TEST(LogicalAddress, AnAddressOutsideEveryModuleHasNoModuleSectionOrOffset) {
    int onTheStack = 0;
    const void* addresses[] = {&onTheStack, nullptr};
    for (const void* address : addresses) {
        // The stale values show that a failed call clears its outputs and does not just leave them
        // alone.
        char module[kModuleNameBytes] = "stale";
        DWORD section = 9;
        ULONGLONG offset = 9;
        EXPECT_FALSE(getLogicalAddress(address, module, section, offset)) << address;
        EXPECT_STREQ(module, "");
        EXPECT_EQ(section, 0u);
        EXPECT_EQ(offset, 0u);
    }
}

}  // namespace
