/*
 * Turns a string into lines, lines into textures and textures into quads. Populate drives a draw:
 * it settles the pixel size, with FitPixelSize for best-fit labels, calls Rebuild when the cached
 * lines no longer match, then emits effect copies, text and caret in that order. Rebuild splits
 * the text with BreakLines and, when given a clip box, shortens it with Ellipsize. Measuring is
 * done in pixels, and the results are divided by the context's scale to lay out quads in the
 * rectangle's units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Calls fn(line) for every '\n'-separated line of `s`.
template <class F>
void ForEachLine(const std::string& s, F&& fn) {
  // An empty string still gives one empty line, and "a\n" gives "a" and then an empty line.
  size_t start = 0;
  while (true) {
    size_t nl = s.find('\n', start);
    fn(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) return;
    start = nl + 1;
  }
}
// A line with no glyphs still takes the height of a line of text.
constexpr const char* kLineProbe = "Ag";
constexpr const char* kEllipsis = "\xE2\x80\xA6";
// Where the UTF-8 code point that ends before byte `end` begins.
size_t PrevCodePoint(const std::string& s, size_t end) {
  // Continuation bytes look like 10xxxxxx and are stepped over. In "aé", 3 bytes long, end 3 moves
  // to 2 and the result is 1, where the "é" begins.
  size_t i = end;
  while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
  return i > 0 ? i - 1 : 0;
}
}  // namespace

Text::Text() {
  raycastTarget = false;
  all_.push_back(this);
}

Text::~Text() {
  FreeTextures();
  // The list holds plain pointers that RetranslateAll follows, so the label must take itself out
  // before its memory goes.
  all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end());
  if (fitGroup_) fitGroup_->erase(std::remove(fitGroup_->begin(), fitGroup_->end(), this), fitGroup_->end());
}

void Text::JoinFitGroup(const FitGroup& group) {
  fitGroup_ = group;
  if (group) group->push_back(this);
}

void Text::OnDestroy() { FreeTextures(); }

void Text::SetText(std::string utf8) {
  termKey_.clear();
  text_ = std::move(utf8);
}

void Text::SetTermKey(std::string key) {
  termKey_ = std::move(key);
  Translate();
}

// Only the string changes here. The next Populate finds that it differs from cachedText_ and
// rebuilds the lines.
void Text::Translate() {
  if (termKey_.empty()) return;
  text_ = translator_ ? translator_(termKey_) : termKey_;
}

void Text::SetTranslator(std::function<std::string(const std::string& key)> fn) {
  translator_ = std::move(fn);
}

void Text::RetranslateAll() {
  for (size_t i = 0; i < all_.size(); ++i) all_[i]->Translate();
}

void Text::FreeTextures() {
  // Textures go back to the renderer that made them. A second call finds no owner and no lines, so
  // it destroys nothing.
  if (owner_)
    for (auto& l : lines_)
      if (l.tex) owner_->DestroyTexture(l.tex);
  lines_.clear();
  cached_ = false;
  owner_ = nullptr;
}

void Text::BreakLines(Renderer& r, int px, int wrapPx, std::vector<std::string>& out) const {
  out.clear();
  ForEachLine(text_, [&](const std::string& line) {
    if (wrapPx <= 0 || r.MeasureText(line, px, bold).x <= wrapPx) {
      out.push_back(line);
      return;
    }
    // Greedy: as many words as fit on each line.
    std::string current;
    size_t start = 0;
    // The test is <= so that a trailing space yields one last empty word.
    while (start <= line.size()) {
      size_t sp = line.find(' ', start);
      std::string word = line.substr(start, sp == std::string::npos ? std::string::npos : sp - start);
      std::string candidate = current;
      if (!candidate.empty()) candidate += ' ';
      candidate += word;
      // An empty line takes its first word whatever its width, so an overlong word gets a line to
      // itself instead of looping or being split.
      if (current.empty() || r.MeasureText(candidate, px, bold).x <= wrapPx) {
        current = std::move(candidate);
      } else {
        out.push_back(std::move(current));
        current = std::move(word);
      }
      if (sp == std::string::npos) break;
      start = sp + 1;
    }
    out.push_back(std::move(current));
  });
}

Vec2i Text::MeasureBlock(Renderer& r, int px, int wrapPx) const {
  std::vector<std::string> lines;
  BreakLines(r, px, wrapPx, lines);
  Vec2i block{0, 0};
  for (const std::string& line : lines) {
    // An empty line adds the probe's height to the block but not its width.
    Vec2i s = r.MeasureText(line.empty() ? kLineProbe : line, px, bold);
    if (!line.empty()) block.x = std::max(block.x, s.x);
    block.y += s.y;
  }
  return block;
}

bool Text::Ellipsize(Renderer& r, int px, Vec2i clipPx, std::vector<std::string>& lines) const {
  const int lineH = std::max(1, r.MeasureText(kLineProbe, px, bold).y);
  // Whole lines only, and at least one: a box 50 high with lines of 20 keeps 2.
  const size_t keep = size_t(std::max(1, clipPx.y / lineH));
  bool cut = false;
  if (lines.size() > keep) {
    lines.resize(keep);
    cut = true;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    const bool dropped = cut && i + 1 == lines.size();
    if (!dropped && r.MeasureText(line, px, bold).x <= clipPx.x) continue;
    size_t end = line.size();
    // Drops one code point at a time until the rest plus the ellipsis fits. At end 0 the ellipsis
    // stands alone, even if it is wider than the box.
    while (end > 0) {
      std::string candidate = line.substr(0, end);
      while (!candidate.empty() && candidate.back() == ' ') candidate.pop_back();
      candidate += kEllipsis;
      if (r.MeasureText(candidate, px, bold).x <= clipPx.x) break;
      end = PrevCodePoint(line, end);
    }
    line = line.substr(0, end);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    line += kEllipsis;
    cut = true;
  }
  return cut;
}

void Text::Rebuild(Renderer& r, int px, int wrapPx, Vec2i clipPx) {
  FreeTextures();
  // Must follow FreeTextures, which releases through the old owner and then clears it.
  owner_ = &r;
  blockPx_ = {0, 0};
  std::vector<std::string> lines;
  BreakLines(r, px, wrapPx, lines);
  // A clip width of 0 means the lines are kept whole.
  truncated_ = clipPx.x > 0 && Ellipsize(r, px, clipPx, lines);
  for (const std::string& line : lines) {
    Line l;
    if (line.empty()) {
      // The texture stays 0, so nothing is drawn, but the height still moves the next line down.
      l.size = {0, r.MeasureText(kLineProbe, px, bold).y};
    } else {
      l.tex = r.RenderText(line, px, bold, &l.size);
    }
    blockPx_.x = std::max(blockPx_.x, l.size.x);
    blockPx_.y += l.size.y;
    lines_.push_back(l);
  }
  cachedText_ = text_;
  cachedPx_ = px;
  cachedWrapPx_ = wrapPx;
  cachedClipPx_ = clipPx;
  cachedBold_ = bold;
  cached_ = true;
  // The caret offset depends on the text and pixel size, so it has to be measured again.
  caretMeasuredFor_ = -1;
  ++builds_;
}

int Text::FitPixelSize(Renderer& r, int px, const Rect& rect, float scale) {
  // The text, weight and wrap mode are compared with what Rebuild last stored, so a label that has
  // not been built yet is measured afresh. A wrap width is at least 1 when wrapping, so its sign
  // tells the mode.
  bool same = cached_ && cachedText_ == text_ && cachedBold_ == bold && rect.w == fitForW_ &&
              rect.h == fitForH_ && px == fitRequested_ && (cachedWrapPx_ > 0) == wrap;
  if (same) return fitResult_;
  int minPx = std::max(1, Mathf::RoundToInt(minFontSize * scale));
  float maxW = rect.w * scale, maxH = rect.h * scale;
  int wrapPx = wrap ? std::max(1, Mathf::FloorToInt(maxW)) : 0;
  auto fits = [&](int size) {
    Vec2i s = MeasureBlock(r, size, wrapPx);
    return float(s.x) <= maxW && float(s.y) <= maxH;
  };
  int fit = std::max(px, 1);
  // Tries sizes one pixel at a time, downwards only. A start at or below the minimum is tried once
  // and kept.
  bool ok = fits(fit);
  while (!ok && fit > minPx) ok = fits(--fit);
  fitClipPx_ = ok ? Vec2i{0, 0} : Vec2i{Mathf::FloorToInt(maxW), Mathf::FloorToInt(maxH)};
  fitForW_ = rect.w;
  fitForH_ = rect.h;
  fitRequested_ = px;
  fitResult_ = fit;
  return fit;
}

void Text::Populate(UiDrawContext& ctx, const UiMatrix& m, const Rect& rect, Color c) {
  float scale = ctx.scale > 0 ? ctx.scale : 1;
  int px = std::max(1, Mathf::RoundToInt(fontSize * scale));
  Vec2i clipPx{0, 0};
  if (bestFit) {
    px = FitPixelSize(ctx.renderer, px, rect, scale);
    clipPx = fitClipPx_;
    // The smallest fit in the group wins. Hidden or disabled members do not hold the others down.
    if (fitGroup_)
      for (Text* o : *fitGroup_)
        if (o != this && o->bestFit && o->isActiveAndEnabled())
          px = std::min(px, o->FitPixelSize(ctx.renderer, std::max(1, Mathf::RoundToInt(o->fontSize * scale)),
                                            o->rectTransform()->rect(), scale));
  }
  // At least 1, since 0 would switch wrapping off.
  int wrapPx = wrap ? std::max(1, Mathf::FloorToInt(rect.w * scale)) : 0;
  if (!cached_ || owner_ != &ctx.renderer || cachedPx_ != px || cachedBold_ != bold ||
      cachedWrapPx_ != wrapPx || cachedText_ != text_ || cachedClipPx_ != clipPx)
    Rebuild(ctx.renderer, px, wrapPx, clipPx);
  // Comes after the rebuild, so the reported sizes are up to date even for an invisible label.
  if (c.a <= 0 || lines_.empty()) return;

  // The anchors run in rows of three: LowerCenter is 7, so column 1 and row 2.
  int col = int(alignment) % 3, row = int(alignment) / 3;
  float bh = float(blockPx_.y) / scale;
  // With y up, a rectangle from 0 to 100 and a block of 40 put the top at 100, 70 or 40.
  float top = row == 0 ? rect.y + rect.h : row == 1 ? rect.y + (rect.h + bh) * 0.5f : rect.y + bh;
  BlendMode blend = BlendFor(material);
  auto lineX = [&](float lw) {
    return col == 0 ? rect.x : col == 1 ? rect.x + (rect.w - lw) * 0.5f : rect.x + rect.w - lw;
  };
  // Unrotated text lands on whole pixels, so the rasterised glyphs are not resampled.
  bool axisAligned = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;
  auto drawPass = [&](Vec2 off, Color pc) {
    float y = top;
    for (const Line& l : lines_) {
      float lw = float(l.size.x) / scale, lh = float(l.size.y) / scale;
      Rect r{lineX(lw) + off.x, y - lh + off.y, lw, lh};
      if (axisAligned) {
        Vec2 p = m.Apply({r.x, r.y + r.h});  // the top-left corner in pixels
        // Dividing by the axis scale turns the pixel shift back into units: at 10.3 with a scale
        // of 2, x moves by -0.15.
        r.x += (std::round(p.x) - p.x) / m.a;
        r.y += (std::round(p.y) - p.y) / m.d;
      }
      if (l.tex) EmitQuad(ctx, m, r, Rect{0, 0, 1, 1}, l.tex, blend, pc);
      y -= lh;
    }
  };
  Color fx = effectColor;
  // The effect fades with the label: 0.5 of its own times 0.5 gives 0.25.
  fx.a *= c.a;
  if (outline) {
    const Vec2 o = effectOffset;
    drawPass({o.x, o.y}, fx);
    drawPass({-o.x, o.y}, fx);
    drawPass({o.x, -o.y}, fx);
    drawPass({-o.x, -o.y}, fx);
  } else if (shadow) {
    drawPass(effectOffset, fx);
  }
  drawPass({0, 0}, c);
  // The early return above ensures that lines_[0] exists.
  if (caret_ >= 0) DrawCaret(ctx, m, lineX(float(lines_[0].size.x) / scale), top, c);
}

void Text::DrawCaret(UiDrawContext& ctx, const UiMatrix& m, float x, float top, Color c) {
  // Caret offsets are measured once per caret move or text change, not per frame.
  if (caretMeasuredFor_ != caret_) {
    // The caret is held to the first line. Without a newline, find returns the largest size_t and
    // the caret index stands.
    size_t n = std::min(size_t(caret_), text_.find('\n'));
    n = std::min(n, text_.size());
    caretPx_ = n == 0 ? 0 : ctx.renderer.MeasureText(text_.substr(0, n), cachedPx_, bold).x;
    caretMeasuredFor_ = caret_;
  }
  float scale = ctx.scale > 0 ? ctx.scale : 1;
  float lh = float(lines_[0].size.y) / scale;
  if (lh <= 0) lh = fontSize;
  EmitQuad(ctx, m, Rect{x + float(caretPx_) / scale, top - lh, 2.f / scale, lh}, Rect{0, 0, 1, 1}, 0,
           BlendMode::Alpha, c);
}

}  // namespace engine
