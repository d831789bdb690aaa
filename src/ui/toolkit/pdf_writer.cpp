#include "ui/toolkit/pdf_writer.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "data/ansi.h"
#include "ui/toolkit/page_renderer.h"

namespace teebrook {
namespace {

// zlib levels. Level 2 packs the text of a long report in about half the time of the default level,
// to a file a fifth larger; higher levels cost more time than they save bytes. The fonts are small
// and packed hard.
constexpr int kPackLevel = 2;
constexpr int kFontPackLevel = 9;

// ---- Numbers and strings of the page description

void appendInteger(std::string& s, long long v) {
  char buffer[24];
  s.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

// Device pixels and font sizes to a hundredth, which nobody sees.
void appendNumber(std::string& s, double v) {
  const double whole = std::round(v);
  if (std::abs(v - whole) < 0.005) {
    appendInteger(s, static_cast<long long>(whole));
    return;
  }
  char buffer[48];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2).ptr;
  while (end[-1] == '0') --end;
  s.append(buffer, end);
}

// A number as it is: scales and widths, which add up along a line or over the page. PDF has no
// exponents, so the fixed notation, to twelve places (1/2048 needs eleven).
void appendExact(std::string& s, double v) {
  char buffer[64];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 12).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  s.append(buffer, end);
}

void appendString(std::string& s, std::string_view bytes) {
  s += '(';
  for (const char c : bytes) {
    if (c == '(' || c == ')' || c == '\\') s += '\\';
    s += c;
  }
  s += ')';
}

// A show command for the text, its blanks left as gaps of the given adjustment each, as Qt's engine
// leaves them: a reader then finds the same words in the same order as in its PDFs. Blanks stay
// as they are where the adjustment is 0.
void appendShow(std::string& s, std::string_view text, double blank) {
  if (blank == 0 || text.find(' ') == std::string_view::npos) {
    appendString(s, text);
    s += " Tj\n";
    return;
  }
  s += '[';
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = std::min(text.find(' ', from), text.size());
    appendString(s, text.substr(from, end - from));
    from = std::min(text.find_first_not_of(' ', end), text.size());
    if (from > end) appendNumber(s, blank * static_cast<double>(from - end));
  }
  s += "] TJ\n";
}

// ---- Big-endian numbers of font files

quint16 get16(std::string_view b, std::size_t at) {
  return static_cast<quint16>((static_cast<unsigned char>(b[at]) << 8) |
                              static_cast<unsigned char>(b[at + 1]));
}
quint32 get32(std::string_view b, std::size_t at) {
  return (quint32{get16(b, at)} << 16) | get16(b, at + 2);
}
void put16(std::string& b, quint16 v) {
  b += static_cast<char>(v >> 8);
  b += static_cast<char>(v & 0xFF);
}
void put32(std::string& b, quint32 v) {
  put16(b, static_cast<quint16>(v >> 16));
  put16(b, static_cast<quint16>(v & 0xFFFF));
}
void set32(std::string& b, std::size_t at, quint32 v) {
  for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<char>(v >> (24 - 8 * k));
}

quint32 checksum(std::string_view data) {
  quint32 sum = 0;
  for (std::size_t i = 0; i < data.size(); i += 4) {
    quint32 word = 0;
    for (std::size_t k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < data.size() ? static_cast<unsigned char>(data[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

// ---- The file: numbered objects, then the table of where each begins

class PdfFile {
 public:
  PdfFile() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }
  int reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
  }
  void object(int number, std::string_view body) {
    begin(number);
    out_ += body;
    out_ += "\nendobj\n";
  }
  // A stream packed with zlib at the level; extra goes into its dictionary.
  void stream(int number, std::string_view data, int level, std::string_view extra = {}) {
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(data.data()), static_cast<qsizetype>(data.size()), level);
    const std::string_view zlib =
        std::string_view(packed.constData(), static_cast<std::size_t>(packed.size())).substr(4);
    begin(number);
    out_ += "<< /Length ";
    appendInteger(out_, static_cast<long long>(zlib.size()));
    out_ += extra;
    out_ += " /Filter /FlateDecode >>\nstream\n";
    out_ += zlib;
    out_ += "\nendstream\nendobj\n";
  }
  std::string finish(int root, int info) {
    const std::size_t table = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f\r\n";
    char entry[24];
    for (const std::size_t offset : offsets_) {
      std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offset);
      out_ += entry;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(root) +
            " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(table) +
            "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  void begin(int number) {
    offsets_[static_cast<std::size_t>(number - 1)] = out_.size();
    appendInteger(out_, number);
    out_ += " 0 obj\n";
  }
  std::string out_;
  std::vector<std::size_t> offsets_;
};

// ---- Fonts

// A glyph without its hinting instructions; the glyphs a composite glyph is made of go onto parts.
// Nothing where the glyph does not parse.
std::optional<std::string> unhinted(std::string_view glyph, std::vector<quint32>& parts) {
  if (glyph.empty()) return std::string();
  if (glyph.size() < 10) return std::nullopt;
  const auto contours = static_cast<qint16>(get16(glyph, 0));
  if (contours >= 0) {
    const std::size_t at = 10 + 2 * static_cast<std::size_t>(contours);
    if (at + 2 > glyph.size() || at + 2 + get16(glyph, at) > glyph.size()) return std::nullopt;
    std::string out(glyph.substr(0, at));
    put16(out, 0);
    out += glyph.substr(at + 2 + get16(glyph, at));
    return out;
  }
  std::string out(glyph);
  for (std::size_t at = 10;;) {
    if (at + 4 > glyph.size()) return std::nullopt;
    const quint16 flags = get16(glyph, at);
    out[at] = static_cast<char>((flags & ~0x100) >> 8);  // no instructions after the last part
    parts.push_back(get16(glyph, at + 2));
    at += 4 + ((flags & 0x1) ? 4 : 2) + ((flags & 0x8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
    if (!(flags & 0x20)) {
      if (at > glyph.size()) return std::nullopt;
      out.resize(at);
      return out;
    }
  }
}

// A character map of the characters given (Unicode to glyph) for Windows Unicode (format 4): a
// segment to each run of characters whose glyphs follow one another.
std::string characterMap(const std::map<char16_t, quint32>& characters) {
  struct Segment {
    quint16 start, end, delta;
  };
  std::vector<Segment> segments;
  for (const auto& [c, glyph] : characters) {
    const auto delta = static_cast<quint16>(glyph - c);
    if (!segments.empty() && segments.back().end + 1 == c && segments.back().delta == delta)
      segments.back().end = c;
    else
      segments.push_back({c, c, delta});
  }
  segments.push_back({0xFFFF, 0xFFFF, 1});
  const auto count = static_cast<quint16>(segments.size());
  quint16 power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  std::string map;
  put16(map, 0);  // version
  put16(map, 1);  // one subtable
  put16(map, 3);  // Windows
  put16(map, 1);  // Unicode
  put32(map, 12);
  put16(map, 4);  // format
  put16(map, static_cast<quint16>(16 + 8 * count));
  put16(map, 0);  // language
  put16(map, 2 * count);
  put16(map, 2 * power);
  put16(map, log);
  put16(map, 2 * count - 2 * power);
  for (const Segment& s : segments) put16(map, s.end);
  put16(map, 0);
  for (const Segment& s : segments) put16(map, s.start);
  for (const Segment& s : segments) put16(map, s.delta);
  for (std::size_t i = 0; i < segments.size(); ++i) put16(map, 0);  // no glyph id arrays
  return map;
}

// A TrueType face of the report font, embedded as a simple font in Windows-1252 with only the glyphs
// the document shows.
class EmbeddedFace {
 public:
  // False where the face cannot be embedded as the renderer would draw it.
  bool load(const QFont& font, const QPaintDevice& device) {
    raw_ = QRawFont::fromFont(QFont(font, &device));
    if (!raw_.isValid() || (font.bold() && raw_.weight() < QFont::DemiBold)) return false;
    for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap", "OS/2", "name"})
      tables_[tag] = raw_.fontTable(tag).toStdString();
    const std::string &head = tables_["head"], &hhea = tables_["hhea"], &maxp = tables_["maxp"];
    if (head.size() < 54 || get32(head, 12) != 0x5F0F3CF5 || hhea.size() < 36 || maxp.size() < 6)
      return false;
    unitsPerEm_ = get16(head, 18);
    glyphCount_ = get16(maxp, 4);
    const std::size_t metrics = get16(hhea, 34);
    if (unitsPerEm_ == 0 || metrics == 0 || tables_["hmtx"].size() < 4 * metrics || !hasUnicodeMap() ||
        !readLoca())
      return false;
    const QChar m(u'M');
    quint32 glyph = 0;
    int count = 1;
    if (!raw_.glyphIndexesForChars(&m, 1, &glyph, &count) || glyph == 0) return false;
    advanceUnits_ = advanceUnits(glyph);
    // In whole thousandths of the em, as Qt's engine gives it: a reader then finds the same word
    // boxes, and so the same reading order, as in its PDFs; the spacing makes up the difference.
    advance_ = std::round(advanceUnits_ * 1000.0 / unitsPerEm_);
    return true;
  }

  // The size of the face in device pixels, as the renderer draws it.
  double pixelSize() const { return raw_.pixelSize(); }
  // A character's advance, in device pixels at the size.
  double advance(double size) const { return advance_ / 1000 * size; }
  // The pixel size of the font in this face on the device; 0 where the font is another face.
  double sizeOf(const QFont& font, const QPaintDevice& device) const {
    const QRawFont other = QRawFont::fromFont(QFont(font, &device));
    const bool same = other.familyName() == raw_.familyName() && other.styleName() == raw_.styleName();
    return same ? other.pixelSize() : 0;
  }

  void use(std::string_view codes) {
    for (const char c : codes) used_[static_cast<unsigned char>(c)] = true;
  }
  bool used() const { return std::find(used_.begin(), used_.end(), true) != used_.end(); }

  // The font's dictionary, descriptor and file; false where a character used has no glyph in the
  // face or is not as wide as the others.
  bool write(PdfFile& file, int fontObject) {
    std::map<char16_t, quint32> characters;
    int first = 256, last = 0;
    for (int code = 0; code < 256; ++code) {
      if (!used_[static_cast<std::size_t>(code)]) continue;
      const QChar c(static_cast<char16_t>(ansiCodePoint(static_cast<unsigned char>(code))));
      quint32 glyph = 0;
      int count = 1;
      if (!raw_.glyphIndexesForChars(&c, 1, &glyph, &count) || glyph == 0 ||
          advanceUnits(glyph) != advanceUnits_)
        return false;
      characters[c.unicode()] = glyph;
      first = std::min(first, code);
      last = std::max(last, code);
    }
    const std::string program = subset(characters);
    if (program.empty()) return false;

    // A subset's name starts with a tag of six letters, here made from the characters it holds.
    quint32 tag = 2166136261u;
    for (const auto& [c, glyph] : characters) tag = (tag ^ glyph) * 16777619u;
    std::string name(6, 'A');
    for (char& letter : name) {
      letter = static_cast<char>('A' + tag % 26);
      tag /= 26;
    }
    name += '+' + postScriptName();
    const std::string& head = tables_.at("head");
    const std::string& hhea = tables_.at("hhea");
    const auto scaled = [&](std::string_view table, std::size_t at) {
      std::string number;
      appendExact(number, static_cast<qint16>(get16(table, at)) * 1000.0 / unitsPerEm_);
      return number;
    };
    std::string dict = "<< /Type /Font /Subtype /TrueType /BaseFont /" + name + " /FirstChar " +
                       std::to_string(first) + " /LastChar " + std::to_string(last) + " /Widths [";
    for (int code = first; code <= last; ++code) {
      appendExact(dict, advance_);
      dict += ' ';
    }
    dict += "] /Encoding /WinAnsiEncoding /FontDescriptor " + std::to_string(fontObject + 1) + " 0 R >>";
    file.object(fontObject, dict);
    file.object(fontObject + 1, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 32 /FontBBox [" +
                                    scaled(head, 36) + ' ' + scaled(head, 38) + ' ' + scaled(head, 40) + ' ' +
                                    scaled(head, 42) + "] /ItalicAngle 0 /Ascent " + scaled(hhea, 4) +
                                    " /Descent " + scaled(hhea, 6) + " /CapHeight " + scaled(hhea, 4) +
                                    " /StemV 80 /FontFile2 " + std::to_string(fontObject + 2) + " 0 R >>");
    file.stream(fontObject + 2, program, kFontPackLevel, " /Length1 " + std::to_string(program.size()));
    return true;
  }

 private:
  // A simple TrueType font in Windows-1252 reaches its glyphs through the face's Unicode map.
  bool hasUnicodeMap() {
    const std::string& cmap = tables_["cmap"];
    if (cmap.size() < 4) return false;
    const std::size_t count = get16(cmap, 2);
    for (std::size_t i = 0; i < count && 4 + 8 * i + 8 <= cmap.size(); ++i) {
      if (get16(cmap, 4 + 8 * i) == 3 && get16(cmap, 6 + 8 * i) == 1) return true;
    }
    return false;
  }

  bool readLoca() {
    const std::string& loca = tables_["loca"];
    const bool wide = get16(tables_["head"], 50) == 1;
    if (loca.size() < (glyphCount_ + 1) * (wide ? 4 : 2)) return false;
    loca_.resize(glyphCount_ + 1);
    for (std::size_t g = 0; g <= glyphCount_; ++g) {
      loca_[g] = wide ? get32(loca, 4 * g) : 2 * quint32{get16(loca, 2 * g)};
      if (loca_[g] > tables_["glyf"].size() || (g > 0 && loca_[g] < loca_[g - 1])) return false;
    }
    return true;
  }

  // A glyph's advance, in the face's units.
  quint16 advanceUnits(quint32 glyph) const {
    const std::size_t metrics = get16(tables_.at("hhea"), 34);
    return get16(tables_.at("hmtx"), 4 * std::min<std::size_t>(glyph, metrics - 1));
  }

  std::string_view glyphData(quint32 glyph) const {
    return std::string_view(tables_.at("glyf")).substr(loca_[glyph], loca_[glyph + 1] - loca_[glyph]);
  }

  // The face with only the characters given (Unicode to glyph): every other glyph left empty, but
  // glyph ids kept, so the metrics still hold; the character map made anew for those characters.
  // Hinting goes, as Qt's engine leaves it out too. Empty where the glyph table does not parse.
  std::string subset(const std::map<char16_t, quint32>& characters) const {
    std::vector<quint32> pending = {0};  // .notdef, which every font has
    for (const auto& [c, glyph] : characters) pending.push_back(glyph);
    std::map<quint32, std::string> kept;
    while (!pending.empty()) {
      const quint32 glyph = pending.back();
      pending.pop_back();
      if (glyph >= glyphCount_) return {};
      if (kept.contains(glyph)) continue;
      const std::optional<std::string> data = unhinted(glyphData(glyph), pending);
      if (!data) return {};
      kept[glyph] = *data;
    }
    std::map<std::string, std::string> tables(tables_.begin(), tables_.end());
    std::string& glyf = tables["glyf"];
    glyf.clear();
    std::vector<std::size_t> offsets;
    for (quint32 g = 0; g < glyphCount_; ++g) {
      offsets.push_back(glyf.size());
      if (const auto it = kept.find(g); it != kept.end()) {
        glyf += it->second;
        glyf.resize((glyf.size() + 3) & ~std::size_t{3});
      }
    }
    offsets.push_back(glyf.size());
    const bool wide = glyf.size() > 0x1FFFE;  // short offsets count words
    std::string& loca = tables["loca"];
    loca.clear();
    for (const std::size_t offset : offsets) {
      if (wide)
        put32(loca, static_cast<quint32>(offset));
      else
        put16(loca, static_cast<quint16>(offset / 2));
    }
    // The left side bearings of the glyphs left out, which nobody reads, as zeros that pack to nothing.
    std::string& hmtx = tables["hmtx"];
    const std::size_t metrics = get16(tables["hhea"], 34);
    for (std::size_t g = 0; g < glyphCount_; ++g) {
      if (kept.contains(static_cast<quint32>(g))) continue;
      const std::size_t at = g < metrics ? 4 * g + 2 : 4 * metrics + 2 * (g - metrics);
      if (at + 2 <= hmtx.size()) hmtx[at] = hmtx[at + 1] = 0;
    }
    std::string& head = tables["head"];
    set32(head, 8, 0);  // the file's checksum, set below
    head[50] = 0;
    head[51] = wide ? 1 : 0;
    tables["cmap"] = characterMap(characters);
    std::erase_if(tables, [](const auto& t) { return t.second.empty(); });

    const auto count = static_cast<quint16>(tables.size());
    quint16 power = 1, log = 0;
    while (power * 2 <= count) power *= 2, ++log;
    std::string font;
    put32(font, 0x00010000);
    put16(font, count);
    put16(font, static_cast<quint16>(16 * power));
    put16(font, log);
    put16(font, static_cast<quint16>(16 * count - 16 * power));
    std::size_t offset = 12 + 16 * tables.size(), headAt = 0;
    for (const auto& [tag, data] : tables) {
      font += tag;
      put32(font, checksum(data));
      put32(font, static_cast<quint32>(offset));
      put32(font, static_cast<quint32>(data.size()));
      if (tag == "head") headAt = offset;
      offset += (data.size() + 3) & ~std::size_t{3};
    }
    for (const auto& [tag, data] : tables) {
      font += data;
      font.resize((font.size() + 3) & ~std::size_t{3});
    }
    set32(font, headAt + 8, 0xB1B0AFBA - checksum(font));
    return font;
  }

  // The face's PostScript name, from its name table, else from its family and style.
  std::string postScriptName() const {
    const std::string& table = tables_.at("name");
    std::string name;
    if (table.size() >= 6) {
      const std::size_t count = get16(table, 2), strings = get16(table, 4);
      for (std::size_t i = 0; i < count && 6 + 12 * i + 12 <= table.size() && name.empty(); ++i) {
        const std::size_t at = 6 + 12 * i, platform = get16(table, at);
        if (get16(table, at + 6) != 6 || (platform != 1 && platform != 3)) continue;
        const std::size_t length = get16(table, at + 8), from = strings + get16(table, at + 10);
        if (from + length > table.size()) continue;
        // Windows names are UTF-16: the PostScript name is ASCII, so every second byte.
        for (std::size_t k = platform == 3 ? 1 : 0; k < length; k += platform == 3 ? 2 : 1)
          name += table[from + k];
      }
    }
    if (name.empty()) name = (raw_.familyName() + raw_.styleName()).toStdString();
    std::erase_if(name, [](char c) {
      return c <= ' ' || c > '~' || std::string_view("()<>[]{}/%#").find(c) != std::string_view::npos;
    });
    return name.empty() ? "Font" : name;
  }

  QRawFont raw_;
  std::map<std::string, std::string> tables_;
  std::vector<quint32> loca_;
  std::size_t glyphCount_ = 0;
  quint16 unitsPerEm_ = 0;
  quint16 advanceUnits_ = 0;  // of every character
  double advance_ = 0;        // the same in thousandths of the em, rounded
  std::array<bool, 256> used_{};
};

// ---- The pages

// A font of the page text: the face's resource, its size, the spacing added to each character and
// the adjustment of a show command for a blank column (0: blanks are shown).
struct TextFont {
  int face = -1;
  double size = 0, spacing = 0, blank = 0;
  bool operator==(const TextFont&) const = default;
};

// The text of one sheet, in device pixels from the top left of the printable area, y downwards: the
// frame Qt's engine draws in, so that a reader works out the very same positions as from its PDFs
// (pdftotext's layout mode, for one, sees a difference in the last bit).
class SheetText {
 public:
  SheetText(double pixelToPoint, QPoint origin, int paperHeight) {
    appendExact(frame_, pixelToPoint);
    frame_ += " 0 0 ";
    appendExact(frame_, -pixelToPoint);
    frame_ += ' ';
    appendExact(frame_, origin.x() * pixelToPoint);
    frame_ += ' ';
    appendExact(frame_, paperHeight - origin.y() * pixelToPoint);
    frame_ += " cm BT 1 0 0 -1 0 0 Tm\n";
  }
  void begin() {
    text_ = frame_;
    font_ = {};
    x_ = y_ = 0;
  }
  // Text whose baseline starts at the point.
  void show(const TextFont& font, double x, double y, std::string_view bytes) {
    if (!(font == font_)) {
      if (font.face != font_.face || font.size != font_.size) {
        text_ += font.face == 0 ? "/F1 " : "/F2 ";
        appendNumber(text_, font.size);
        text_ += " Tf ";
      }
      if (font.spacing != font_.spacing) {
        appendExact(text_, font.spacing);
        text_ += " Tc ";
      }
      font_ = font;
    }
    appendNumber(text_, x - x_);
    text_ += ' ';
    appendNumber(text_, y_ - y);
    text_ += " Td ";
    appendShow(text_, bytes, font.blank);
    x_ = x;
    y_ = y;
  }
  const std::string& end() {
    text_ += "ET\n";
    return text_;
  }

 private:
  std::string frame_, text_;
  TextFont font_;
  double x_ = 0, y_ = 0;  // where the last text started
};

}  // namespace

bool writeTextPdf(const PrinterDocument& document, QPageSize::PageSizeId paper, std::string& out) {
  // The pages laid out on the device the renderer draws them on, which is never painted.
  QBuffer unused;
  QPdfWriter device(&unused);
  device.setPageSize(QPageSize(paper));
  const PageSetup setup = pageSetupFor(document);
  const PageGeometry g = layOutPages(device, document, setup);
  const PageFonts fonts = pageFonts(device, g);
  EmbeddedFace faces[2];
  const double numberSize = faces[0].load(fonts.plain, device) ? faces[0].sizeOf(fonts.number, device) : 0;
  if (numberSize == 0) return false;
  const bool boldFace = faces[1].load(fonts.bold, device);
  const auto textFont = [&](int face) {
    const double size = faces[face].pixelSize();
    return TextFont{face, size, fonts.pitch - faces[face].advance(size),
                    size > 0 ? -1000 * fonts.pitch / size : 0};
  };
  const TextFont text[2] = {textFont(0), textFont(1)};

  const QPageLayout layout = device.pageLayout();
  const int resolution = device.resolution();
  const QPoint origin =
      layout.mode() == QPageLayout::FullPageMode ? QPoint() : layout.paintRectPixels(resolution).topLeft();
  const QRect paperPoints = layout.fullRectPoints();
  const QFontMetricsF numberMetrics(fonts.number, &device);

  PdfFile file;
  const int catalog = file.reserve(), tree = file.reserve(), resources = file.reserve(),
            info = file.reserve();
  std::vector<int> kids;
  SheetText sheet(72.0 / resolution, origin, paperPoints.height());
  const auto endSheet = [&] {
    kids.push_back(file.reserve());
    const int contents = file.reserve();
    file.object(kids.back(), "<< /Type /Page /Parent " + std::to_string(tree) + " 0 R /Resources " +
                                 std::to_string(resources) + " 0 R /Contents " + std::to_string(contents) +
                                 " 0 R >>");
    file.stream(contents, sheet.end(), kPackLevel);
  };
  std::string bytes;
  const int pages = static_cast<int>(document.pages.size());
  const PrintedPage blank;  // a document without pages still has a sheet
  for (int p = 0; p < std::max(pages, 1); ++p) {
    sheet.begin();
    const PrintedPage& page = p < pages ? document.pages[static_cast<std::size_t>(p)] : blank;
    for (std::size_t i = 0; i < page.lineCount(); ++i) {
      if (startsSheet(g, i)) {
        endSheet();
        sheet.begin();
      }
      const double baseline = lineBaseline(document, g, i, fonts.ascent);
      std::size_t column = 0;
      for (const RunView run : page.line(i)) {
        if (!utf8ToPrintableAnsi(run.text, bytes)) return false;
        const std::size_t first = bytes.find_first_not_of(' ');
        if (first != std::string::npos) {
          if (run.bold && !boldFace) return false;
          const std::string_view shown =
              std::string_view(bytes).substr(first, bytes.find_last_not_of(' ') + 1 - first);
          faces[run.bold ? 1 : 0].use(shown);
          sheet.show(text[run.bold ? 1 : 0],
                     std::round(g.text.left() + static_cast<double>(column + first) * fonts.pitch), baseline,
                     shown);
        }
        column += bytes.size();
      }
    }
    if (setup.numberPages && p < pages) {
      const std::string label = pageNumberText(p + 1, pages).toStdString();
      const QRectF box = numberMetrics.boundingRect(g.pageNumber, Qt::AlignHCenter | Qt::AlignBottom,
                                                    QString::fromStdString(label));
      faces[0].use(label);
      sheet.show({0, numberSize, 0}, box.left(), box.top() + numberMetrics.ascent(), label);
    }
    endSheet();
  }

  std::string fontList;
  for (int f = 0; f < 2; ++f) {
    if (!faces[f].used()) continue;
    const int font = file.reserve();
    file.reserve();
    file.reserve();
    if (!faces[f].write(file, font)) return false;
    fontList += "/F" + std::to_string(f + 1) + ' ' + std::to_string(font) + " 0 R ";
  }
  file.object(resources, "<< /Font << " + fontList + ">> /ProcSet [/PDF /Text] >>");
  std::string kidList;
  for (const int kid : kids) kidList += std::to_string(kid) + " 0 R ";
  file.object(tree, "<< /Type /Pages /Kids [" + kidList + "] /Count " + std::to_string(kids.size()) +
                        " /MediaBox [0 0 " + std::to_string(paperPoints.width()) + ' ' +
                        std::to_string(paperPoints.height()) + "] >>");
  file.object(catalog, "<< /Type /Catalog /Pages " + std::to_string(tree) + " 0 R >>");
  file.object(info,
              "<< /Title (Teebrook) /Creator (Teebrook) /Producer (Teebrook) /CreationDate (D:" +
                  QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() +
                  "Z) >>");
  out = file.finish(catalog, info);
  return true;
}

}  // namespace teebrook
