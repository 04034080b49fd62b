#include "PlatformRendererFactory.h"

#include "PlatformRendererDesc.h"
#include "Record.h"

PlatformRendererFactory::~PlatformRendererFactory() { record(WideText(L"destroy factory")); }

renderer::IRendererDesc* PlatformRendererFactory::createRendererDesc() {
    record(WideText(L"createRendererDesc"));
    return new PlatformRendererDesc();
}

// The library's one export; the kit gives it the name "_createFactory@0".
extern "C" IRendererFactory* __stdcall createFactory() {
    record(WideText(L"createFactory"));
    return new PlatformRendererFactory();
}
