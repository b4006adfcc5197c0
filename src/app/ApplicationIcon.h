#pragma once

#include <QIcon>

// The program's own icon, compiled in, in every size it is drawn at.
[[nodiscard]] QIcon applicationIcon();
