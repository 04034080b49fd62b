#include "Direct3D9Adapter.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include <d3d9.h>

namespace {

typedef IDirect3D9*(WINAPI* Direct3DCreate9Entry)(UINT sdkVersion);

// The sizes and rates offered are those of the usual 32-bit desktop format; full HDR renders
// into 16-bit floating-point targets.
const D3DFORMAT kDisplayFormat = D3DFMT_X8R8G8B8;
const D3DFORMAT kFullHdrFormat = D3DFMT_A16B16G16R16F;
const UINT kAdapter = D3DADAPTER_DEFAULT;

struct LibraryFreer {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using Window = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct ComReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface>
using ComPtr = std::unique_ptr<Interface, ComReleaser>;

// By full path from the system folder: a bare name would let a d3d9.dll planted in the
// program's folder or the current folder be loaded instead.
Library loadSystemDirect3D9() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\d3d9.dll";
    return Library(LoadLibraryW(path.c_str()));
}

std::vector<DisplayMode> displayModes(IDirect3D9& direct3d) {
    std::vector<DisplayMode> modes;
    const UINT count = direct3d.GetAdapterModeCount(kAdapter, kDisplayFormat);
    for (UINT index = 0; index < count; ++index) {
        D3DDISPLAYMODE mode;
        if (SUCCEEDED(direct3d.EnumAdapterModes(kAdapter, kDisplayFormat, index, &mode)))
            modes.push_back({mode.Width, mode.Height, mode.RefreshRate});
    }
    // A desktop in another format still has the mode it runs in.
    D3DDISPLAYMODE current;
    if (modes.empty() && SUCCEEDED(direct3d.GetAdapterDisplayMode(kAdapter, &current)))
        modes.push_back({current.Width, current.Height, current.RefreshRate});
    return modes;
}

// Levels count from 0 (no multisampling) up to the first sample count the format lacks, so
// that every level below the count is usable: with 4 samples but not 2, the count is 1.
DWORD antialiasingLevels(IDirect3D9& direct3d, D3DFORMAT format) {
    const D3DMULTISAMPLE_TYPE kSampleCounts[] = {D3DMULTISAMPLE_2_SAMPLES, D3DMULTISAMPLE_4_SAMPLES,
                                                 D3DMULTISAMPLE_8_SAMPLES, D3DMULTISAMPLE_16_SAMPLES};
    DWORD levels = 1;
    for (const D3DMULTISAMPLE_TYPE samples : kSampleCounts) {
        if (FAILED(direct3d.CheckDeviceMultiSampleType(kAdapter, D3DDEVTYPE_HAL, format, FALSE, samples,
                                                       nullptr)))
            break;
        ++levels;
    }
    return levels;
}

// Available texture memory needs a device, and a device needs a window: a hidden one serves.
unsigned long long videoMemoryMegabytes(IDirect3D9& direct3d) {
    const Window window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr));
    if (!window)
        return 0;
    D3DPRESENT_PARAMETERS present = {};
    present.Windowed = TRUE;
    present.SwapEffect = D3DSWAPEFFECT_DISCARD;
    present.BackBufferFormat = D3DFMT_UNKNOWN;
    present.hDeviceWindow = window.get();
    // FPU_PRESERVE: otherwise the device leaves the calling thread's x87 unit in single
    // precision, and the settings utility's own arithmetic with it.
    IDirect3DDevice9* created = nullptr;
    if (FAILED(direct3d.CreateDevice(kAdapter, D3DDEVTYPE_HAL, window.get(),
                                     D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_FPU_PRESERVE, &present,
                                     &created)))
        return 0;
    const ComPtr<IDirect3DDevice9> device(created);
    return device->GetAvailableTextureMem() / (1024u * 1024u);
}

}  // namespace

bool readDirect3D9Adapter(AdapterFacts& facts) {
    const Library library = loadSystemDirect3D9();
    if (!library)
        return false;
    const auto create = reinterpret_cast<Direct3DCreate9Entry>(
        reinterpret_cast<void*>(GetProcAddress(library.get(), "Direct3DCreate9")));
    if (create == nullptr)
        return false;
    // Without a usable display (no OpenGL under Wine, for one) there is no object or no
    // adapter: the display settings describe the screen then.
    const ComPtr<IDirect3D9> direct3d(create(D3D_SDK_VERSION));
    D3DADAPTER_IDENTIFIER9 identifier;
    if (!direct3d || direct3d->GetAdapterCount() == 0 ||
        FAILED(direct3d->GetAdapterIdentifier(kAdapter, 0, &identifier)))
        return false;

    AdapterFacts read;
    read.vendorId = identifier.VendorId;
    read.deviceId = identifier.DeviceId;
    read.description.assign(identifier.Description,
                            strnlen(identifier.Description, sizeof identifier.Description));
    read.modes = displayModes(*direct3d);
    read.videoMemoryMegabytes = videoMemoryMegabytes(*direct3d);
    read.fullHdr = SUCCEEDED(direct3d->CheckDeviceFormat(
        kAdapter, D3DDEVTYPE_HAL, kDisplayFormat, D3DUSAGE_RENDERTARGET, D3DRTYPE_TEXTURE, kFullHdrFormat));
    read.antialiasingLevels = antialiasingLevels(*direct3d, kDisplayFormat);
    if (read.fullHdr)
        read.antialiasingLevelsFullHdr = antialiasingLevels(*direct3d, kFullHdrFormat);
    D3DCAPS9 caps;
    if (SUCCEEDED(direct3d->GetDeviceCaps(kAdapter, D3DDEVTYPE_HAL, &caps)) && caps.MaxAnisotropy > 1)
        read.maxAnisotropy = caps.MaxAnisotropy;
    facts = std::move(read);
    return true;
}
