#pragma once
// The test program's own X display (Xvfb on a display number the server
// picks free) and, on request, openbox managing it. Both stop with this
// object, and with the test program whatever ends it.
#include <QStringList>
#include <memory>
#include <string>

namespace kolvar::testing {

class TChildProcess;

enum class TWindowManager { Openbox, None };

class TTestDesktop {
public:
    // Starts the display and waits until it takes clients; Failure() says why
    // it could not.
    TTestDesktop();
    ~TTestDesktop();

    bool Started() const { return server_ != nullptr; }
    const std::string& Failure() const { return failure_; }
    // ":N", for DISPLAY.
    const std::string& DisplayName() const { return displayName_; }

    // Starts or stops openbox and returns once the display and this
    // program's Qt connection see the change; false, with a failure
    // reported, when openbox did not come up.
    bool Use(TWindowManager manager);

private:
    void StopWindowManager();

    std::unique_ptr<TChildProcess> server_;
    std::unique_ptr<TChildProcess> windowManager_;  // stops before its server, as members go
    QStringList bareRootProperties_;                // before the window manager first came
    std::string failure_;
    std::string displayName_;
};

// The one desktop of the test program, which its main function made.
TTestDesktop& Desktop();
void SetDesktop(TTestDesktop* desktop);

}  // namespace kolvar::testing
