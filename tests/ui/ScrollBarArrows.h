#pragma once
// Where a scroll bar's arrows are, so tests can click them as a user does.
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

inline QRect ArrowRect(QScrollBar* sb, QStyle::SubControl which) {
  QStyleOptionSlider opt;
  opt.initFrom(sb);
  opt.orientation = sb->orientation();
  opt.minimum = sb->minimum();
  opt.maximum = sb->maximum();
  opt.sliderPosition = sb->sliderPosition();
  opt.sliderValue = sb->value();
  opt.singleStep = sb->singleStep();
  opt.pageStep = sb->pageStep();
  opt.upsideDown = sb->invertedAppearance();
  return sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, which, sb);
}
