#pragma once

#include "ImageStructure.h"

// What a clean copy may hold, in one place, for every segment or chunk the
// structural reader finds. Whatever the list does not name goes; nothing is
// kept for not being known.
enum class PartRule
{
    Keep, // copied whole, byte for byte
    KeepColourProfile, // kept once its ICC profile is anonymised (JPEG APP2 ICC_PROFILE, PNG iCCP)
    Remove,
    Refuse // a PNG critical chunk outside the list: the image cannot be shown without it, nor kept with it
};

// JPEG: SOI and EOI; the image's own segments (SOFn, DHT, DAC, DQT, DRI, SOS
// with its coded data, DNL, DHP, EXP); APP0 JFIF without a thumbnail; APP1
// Exif (its fields are checked by the read-back); APP2 ICC_PROFILE; APP14
// Adobe (the colour transform of CMYK and YCCK). No comment, no other APPn.
//
// PNG: IHDR, PLTE, IDAT, IEND, tRNS, gAMA, cHRM, sRGB, iCCP, cICP, mDCv, cLLi,
// sBIT, bKGD, pHYs, and acTL, fcTL, fdAT (mDCV and cLLI too, the names
// these two chunks have in the third edition of the PNG standard), each with the length its
// definition gives it, so none can carry more than its values.
//
// Nothing after EOI or IEND is ever kept.
[[nodiscard]] PartRule RuleFor(ImageFormat format, const StructurePart &part, QByteArrayView file);
