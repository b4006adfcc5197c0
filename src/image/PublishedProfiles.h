#pragma once

#include <QByteArrayView>
#include <QString>

// The name of the published profile these bytes are, byte for byte (the
// sRGB, Adobe RGB and ProPhoto profiles cameras, editors, systems and colour
// libraries embed, known by their SHA-256); empty when they are none. Such
// a profile is the same in every photo that has it, so it names no one.
[[nodiscard]] QString PublishedProfileName(QByteArrayView profile);
