#include "PublishedProfiles.h"

#include <QCryptographicHash>

namespace {

struct PublishedProfile
{
    const char *name;
    qsizetype size;
    const char *sha256;
};

// Each hashed from the bytes as they ship; where from is beside each.
const PublishedProfile Published[] = {
    // Hewlett-Packard's, as most cameras and editors embed it (in the
    // sample photos of ExifTool and Pillow).
    {"sRGB IEC61966-2.1", 3144, "2b3aa1645779a9e634744faf9b01e9102b0c9b88fd6deced7934df86b949af7e"},
    // Adobe's, as Adobe RGB cameras and Photoshop embed it: perceptual intent
    // (ExifTool's samples), and media-relative (Exiv2's samples).
    {"Adobe RGB (1998)", 560, "e5f6ffb83b6d3491301dd750975684cc5cc2a1951c994a14b08cfdaa0d75a041"},
    {"Adobe RGB (1998)", 560, "07c1e0738ba6068b961ab698e24d5d9c06f71d4ee1d863aed239a24dd1fb8896"},
    // colord 1.4.6 (Debian colord-data), the profiles GNOME offers.
    {"sRGB", 20420, "c87e049275a6729f0fb5afd533d35e4baf7e73bac68d780cfb7690bfa37ea451"},
    {"Compatible with Adobe RGB (1998)", 18604, "ba7062c37f90353145601f79fd05e3bf74b844dc3fb78f28f9d7afdd192272f8"},
    {"ProPhoto RGB", 19688, "131134477dbb07229ead5bda1b2f6d5934d1e708c622d8013476ba18c7a32347"},
    // icc-profiles-free 2.0.1 (Debian).
    {"sRGB", 6922, "2a92d4bae450b76d8b0aa42193df974d75f62738ecebf74f01c5e75b12a95796"},
    {"Compatible with Adobe RGB (1998)", 580, "76f4ad83ad4726d33e2291a5b3e3bf4f30b2f723c65a583b74a9365e30e097c7"},
    // Ghostscript 10.0 (Debian libgs-common): sRGB, Adobe RGB, and ROMM,
    // which is ProPhoto RGB.
    {"Artifex Software sRGB ICC Profile", 2576, "eddaf344b5edea13269e0d20055f335610e5e0b6e33e6e536f2701bc18c5f7d5"},
    {"Artifex Software A98 ICC Profile", 564, "c0995b8b196223f1c029c013b04d0ee11bce3d3dd8a23f814cac73e50ac0719a"},
    {"Artifex Software ROMMRGB ICC", 564, "52f5eade48da10b9ddfe132e6f30ac111b8764acb1228b7a8c5a4033cc6ff072"},
};

} // namespace

QString PublishedProfileName(QByteArrayView profile)
{
    QByteArray hash; // computed only when some size matches
    for (const PublishedProfile &published : Published) {
        if (profile.size() != published.size)
            continue;
        if (hash.isEmpty())
            hash = QCryptographicHash::hash(profile, QCryptographicHash::Sha256).toHex();
        if (hash == published.sha256)
            return QString::fromLatin1(published.name);
    }
    return {};
}
