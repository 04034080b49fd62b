/*
 * Keeps the launcher's state and publishes the newest context through one file-level pointer,
 * which exports without a context parameter read by current(). The destructor sets the pointer to
 * null, so such calls must come during the context's life.
 */
#include "launcher/LauncherContext.h"

#include "crash/CrashReporter.h"

namespace {

CLauncherContext* currentContext = nullptr;

}  // namespace

CLauncherContext::CLauncherContext(HINSTANCE instance, CCrashReporter* crashReporter)
    : instance_(instance), crashReporter_(crashReporter) {
    currentContext = this;
}

CLauncherContext::~CLauncherContext() { currentContext = nullptr; }

CLauncherContext* CLauncherContext::current() { return currentContext; }

void CLauncherContext::markFirstRunChecked() {
    // From Started a check changes nothing; a registration has to come first.
    if (startupState_ == StartupState::ClassRegistered)
        startupState_ = StartupState::FirstRunChecked;
}

void CLauncherContext::setUserFolder(const std::wstring& folder) {
    userFolder_ = folder;
    if (crashReporter_ != nullptr)
        crashReporter_->setReportFolder(userFolder_);
}
