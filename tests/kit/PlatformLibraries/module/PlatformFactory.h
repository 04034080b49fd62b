#pragma once

#include "launcher/IGameModuleFactory.h"

// The game module library's factory as a team on the platform compiler writes one: each class
// derives from its interface, whose virtual destructor gives it the compiler's own slot 1, and
// release() deletes the object in this library.
class PlatformFactory final : public IGameModuleFactory {
public:
    ~PlatformFactory();

    void* cast(unsigned int) override { return nullptr; }
    void release() override { delete this; }
    IApplicationInfo* createApplicationInfo(const wchar_t* infoPath, int reserved) override;
    // Calls back into the launcher, then reads "config.xml" through the document's slots; a
    // document without "Bonus" fails with a text.
    IGameModule* createGameModule(IXmlReader* config, const wchar_t* exeFolder, int reserved, HWND window,
                                  bool fullScreen, IApplicationInfo* info, ISafeStringW* error) override;
};
