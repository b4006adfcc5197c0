#pragma once

// The window shown offscreen for the widget tests that drive the list.
// Header-only: only those tests use it.

#include "TestSupport.h"
#include "app/FileListView.h"
#include "app/Form1.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Form1 over its own empty program folder, every question answered by
// ScriptedPrompts. A test makes one in init() and drops it in cleanup().
class ShownWindow
{
public:
    enum class Wait
    {
        Exposed,
        Active
    };

    ShownWindow() = default;
    ShownWindow(const ShownWindow &) = delete;
    ShownWindow &operator=(const ShownWindow &) = delete;
    ~ShownWindow() { delete form; }

    // Shows the window; Active also waits for the keyboard focus. False when
    // it did not show or has no list.
    [[nodiscard]] bool show(Wait wait = Wait::Exposed)
    {
        // The run reads files with the program's own reader, from the
        // program folder as installed.
        QFile::link(QStringLiteral(KELVANE_PROGRAM_FOLDER "/kelvane-reader"),
                    programFolder.filePath(QStringLiteral("kelvane-reader")));
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        form = new Form1(std::move(scripted), programFolder.path());
        form->show();
        if (wait == Wait::Active)
            form->activateWindow();
        const bool shown =
            wait == Wait::Active ? QTest::qWaitForWindowActive(form) : QTest::qWaitForWindowExposed(form);
        view = form->findChild<FileListView *>(QStringLiteral("ListView1"));
        return shown && view;
    }

    // As during a run: the window's busy state holds, and the pointer shows it.
    void makeBusy() const
    {
        form->busyState().watch([] { return true; });
        form->pointer().setShape(WindowPointer::Hourglass);
    }

    QTemporaryDir programFolder;
    ScriptedPrompts *prompts = nullptr;
    Form1 *form = nullptr;
    FileListView *view = nullptr;
};
