#pragma once
// The PDF of a printed document, written straight from its pages. Qt's PDF engine writes every glyph
// as a command of its own and packs each page at zlib's default level, which made a report of some
// thousand pages take most of a second; here each run of a line is one text-show command in a font
// embedded from the report's face, and pages are packed at a fast level. Every glyph lies where
// renderDocument puts it on a QPdfWriter, to a device pixel (1/1200").
#include <QPageSize>
#include <string>

#include "data/printed_document.h"

namespace teebrook {

// The document as the bytes of a PDF on the paper (a label sheet on its stock's paper). False, with
// nothing written, for a document this writer cannot show as renderDocument draws it: a character
// outside Windows-1252 or one the face lacks, a face that is no TrueType font or not fixed-pitch,
// a bold the face can only fake.
bool writeTextPdf(const PrinterDocument& document, QPageSize::PageSizeId paper, std::string& out);

}  // namespace teebrook
