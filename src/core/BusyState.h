#pragma once

#include <QList>

#include <functional>

// Whether the window is busy: a removal run or an "Add All…" folder walk is
// under way. Each activity keeps its own flag (RemovalRun::RunInProgress,
// FolderIntake::isWalking) and this reads them all, so the end of one never
// ends the busy state of another. The handlers that remove rows or change the
// pointer ask here; the pointer only shows it.
class BusyState
{
public:
    using Flag = std::function<bool()>;

    // An activity's own "in progress" flag, read at every question.
    void watch(Flag inProgress) { m_flags.append(std::move(inProgress)); }

    [[nodiscard]] bool isBusy() const
    {
        for (const Flag &inProgress : m_flags) {
            if (inProgress())
                return true;
        }
        return false;
    }

private:
    QList<Flag> m_flags;
};
