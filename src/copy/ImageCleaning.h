#pragma once

#include "CleanImage.h"

// The two halves of CleanImage, for a structure the reader walked through.
[[nodiscard]] CleanedImage CleanJpeg(const ImageStructure &structure, QByteArrayView file);
[[nodiscard]] CleanedImage CleanPng(const ImageStructure &structure, QByteArrayView file);
