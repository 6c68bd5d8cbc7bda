#pragma once
// Picture files the image writers cannot make: icons with several images of
// chosen colour depths, and GIFs with several frames or a transparent colour.
#include <QByteArray>
#include <QColor>
#include <QVector>
#include <QtEndian>

namespace picture_bytes {

inline void Put16(QByteArray& b, int v) {
  char x[2];
  qToLittleEndian<quint16>(static_cast<quint16>(v), x);
  b.append(x, 2);
}
inline void Put32(QByteArray& b, quint32 v) {
  char x[4];
  qToLittleEndian<quint32>(v, x);
  b.append(x, 4);
}

// One icon image of one colour; bits 1, 4, 8, 24 or 32. With 32 bits the
// colour's alpha is stored; the others are opaque.
struct IconImage {
  int width, height, bits;
  QRgb color;
};

inline QByteArray IconDib(const IconImage& e) {
  QByteArray b;
  Put32(b, 40);
  Put32(b, e.width);
  Put32(b, e.height * 2);  // colour rows, then the mask
  Put16(b, 1);
  Put16(b, e.bits);
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  if (e.bits <= 8)
    for (int i = 0; i < (1 << e.bits); ++i) {
      const QRgb c = i == 1 ? e.color : qRgb(0, 0, 0);
      b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
  const int rowBytes = (e.width * e.bits + 31) / 32 * 4;
  for (int y = 0; y < e.height; ++y) {
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < e.width; ++x) {
      switch (e.bits) {
        case 32:
          row[x * 4 + 3] = char(qAlpha(e.color));
          [[fallthrough]];
        case 24: {
          const int px = x * (e.bits / 8);
          row[px] = char(qBlue(e.color));
          row[px + 1] = char(qGreen(e.color));
          row[px + 2] = char(qRed(e.color));
          break;
        }
        case 8:
          row[x] = 1;
          break;
        case 4:
          row[x / 2] = char(row[x / 2] | (x % 2 ? 0x01 : 0x10));
          break;
        case 1:
          row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
          break;
      }
    }
    b += row;
  }
  b += QByteArray((e.width + 31) / 32 * 4 * e.height, '\0');  // mask: all shown
  return b;
}

inline QByteArray Icon(const QVector<IconImage>& images) {
  QByteArray b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, static_cast<int>(images.size()));
  QVector<QByteArray> dibs;
  for (const IconImage& e : images) dibs << IconDib(e);
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (int i = 0; i < images.size(); ++i) {
    const IconImage& e = images[i];
    b.append(char(e.width & 255)).append(char(e.height & 255));
    b.append(char(e.bits <= 4 ? 1 << e.bits : 0)).append('\0');
    Put16(b, 1);
    Put16(b, e.bits);
    Put32(b, static_cast<quint32>(dibs[i].size()));
    Put32(b, offset);
    offset += static_cast<quint32>(dibs[i].size());
  }
  for (const QByteArray& d : dibs) b += d;
  return b;
}

// One GIF frame filling the frame with one colour index of the 4-colour table.
struct GifFrame {
  int width, height, index;
  int transparent = -1;
};

inline QByteArray Gif(int screenWidth, int screenHeight, const QVector<QRgb>& palette,
                      const QVector<GifFrame>& frames) {
  QByteArray b("GIF89a");
  Put16(b, screenWidth);
  Put16(b, screenHeight);
  b.append(char(0x81)).append('\0').append('\0');  // a table of 4 colours
  for (int i = 0; i < 4; ++i) {
    const QRgb c = i < palette.size() ? palette[i] : 0;
    b.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
  }
  for (const GifFrame& f : frames) {
    if (f.transparent >= 0) {
      b.append("\x21\xF9\x04\x01", 4);
      Put16(b, 0);
      b.append(char(f.transparent)).append('\0');
    }
    b.append(char(0x2C));
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, f.width);
    Put16(b, f.height);
    b.append('\0').append(char(2));  // no local table; 2-bit codes
    // 3-bit codes; a clear code before every second pixel keeps them 3 bits wide.
    QByteArray data;
    quint32 acc = 0;
    int bits = 0;
    const auto put = [&](int code) {
      acc |= static_cast<quint32>(code) << bits;
      bits += 3;
      for (; bits >= 8; bits -= 8, acc >>= 8) data.append(char(acc & 255));
    };
    for (int i = 0; i < f.width * f.height; ++i) {
      if (i % 2 == 0) put(4);
      put(f.index);
    }
    put(5);
    if (bits > 0) data.append(char(acc & 255));
    for (int i = 0; i < data.size(); i += 255) {
      const QByteArray block = data.mid(i, 255);
      b.append(char(block.size())).append(block);
    }
    b.append('\0');
  }
  b.append(char(0x3B));
  return b;
}

}  // namespace picture_bytes
