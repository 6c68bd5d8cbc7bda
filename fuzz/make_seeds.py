#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/converter and
fuzz/corpus/engines): one small input for each kind of case the targets
decode, in the byte layout that converter_fuzz.cpp and engines_fuzz.cpp read.
Run it again after changing a layout; the fuzzers accept any input anyway."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

KEYS = ["user", "rl", "rll", "rlu", "rn", "bn", "hn", "USER",
        "Rl", "rLu", "HN", "", "xyz", "user ", "r", " rn"]
# Fixed palette entries of the converter target.
BLACK, WHITE, RED, BLUE, GREEN, GRAY, RED254, RED_BLUE1 = range(8)


def text(s):
    """Custom-text pieces: ASCII as is, U+3000 0x80, CR LF 0x90, a double-byte
    character 0xA0 (中) .. 0xAF, a blank 0xB0."""
    out = []
    for ch in s:
        if ch == "\u3000":
            out.append(0x80)
        elif ch == "\n":
            out.append(0x90)  # stands for CR LF
        elif ch == "中":
            out.append(0xA0)
        elif ch == "文":
            out.append(0xA1)
        else:
            out.append(ord(ch))
    return bytes([len(out)]) + bytes(out)


def converter(name, *, cp936=False, gray=False, enlarge=False, css=False, chaos=False,
              runs=1, stop_every=0, answers=0, repaint=False, key="user", w=2, h=2, palette=(RED, BLUE),
              page=BLACK, char=BLACK, custom="TARN", ramp="", size_sel=0, title="",
              pixels=b"", long_len=None, pos_sel=0):
    f0 = (cp936 and 1) | (gray and 2) | (enlarge and 4) | (css and 8) | (chaos and 0x30) \
        | (0x40 if runs == 2 else 0) | (0x80 if long_len is not None else 0)
    f1 = (stop_every & 7) << 4 | (0x0F if long_len is not None else 0) | (repaint and 0x80)
    b = bytes([f0, f1])
    if long_len is not None:
        b += bytes([0x4C])
    b += bytes([answers, pos_sel, KEYS.index(key), w - 1, h - 1, len(palette) - 1])
    b += bytes(palette) + bytes([page, char])
    b += text(custom)
    if long_len is not None:
        b += bytes([long_len - 32760])
    if ramp:
        n = len(ramp)
        # Ramp characters are printable ASCII from 0x20, one byte each.
        b += bytes([1, (n - 8) & 255, (n - 8) >> 8]) + bytes(ord(ch) - 0x20 for ch in ramp)
    else:
        b += bytes([0])
    b += bytes([size_sel]) + text(title) + pixels
    with open(os.path.join(HERE, "corpus", "converter", name), "wb") as f:
        f.write(b)


STYLES = ["red", "green", "blue", "gray", "inverse", "fliph", "flipv", "fbl", "msk", "ruihua",
          "rh", "fd", "mk", "yh", "ml", "", "xyz", "fbl ", "redd"]
ADDINFS = ["", "newmethod", "1/2", "1/3", "1/5", "bright", "dark", "1/4", "x", " 1/2"]


def engines(name, *, engine, style="", addinf="", upper=0, stop=None, sw=1, sh=1, w=6, h=6,
            seed=1, repaint=0):
    """engine: 0 HandlePic, 1 HandleSpecialPic, 2 StretchPic. Raw pixel colours."""
    b = bytes([engine, STYLES.index(style), upper, ADDINFS.index(addinf), 0,
               0x80 | stop if stop is not None else 0, repaint, sw, sh, w - 1, h - 1, 0])
    x = seed
    for _ in range(w * h * 3):
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        b += bytes([x >> 16 & 255])
    with open(os.path.join(HERE, "corpus", "engines", name), "wb") as f:
        f.write(b)


def main():
    for d in ("converter", "engines"):
        os.makedirs(os.path.join(HERE, "corpus", d), exist_ok=True)
    # Red, red / red, blue, as in the page writer's worked case.
    quad = bytes([0 | 0 << 2 | 0 << 4 | 1 << 6])  # palette indices 0, 0, 0, 1, low bits first
    converter("tarn_double_width", enlarge=True, pixels=quad)
    converter("gray_css_ramp8", gray=True, enlarge=True, css=True, key="", palette=(BLACK, WHITE),
              page=WHITE, ramp="MNQH>;. ", size_sel=3, pixels=bytes([0 | 1 << 2 | 1 << 4 | 0 << 6]))
    converter("random_digits_wide", key="rn", enlarge=True, w=5, h=3,
              palette=(RED, BLUE, GREEN, WHITE), pixels=bytes([0x1B, 0xE4, 0x55, 0xAA]))
    converter("blank_custom_text", custom=" \u3000\n ", key="user")
    converter("stop_yes_second_row", key="hn", stop_every=2, answers=0xFF, w=4, h=4,
              pixels=bytes([0x00, 0x55, 0xAA, 0xFF]))
    converter("stop_no_then_yes", key="USER", stop_every=1, answers=0b0110, w=3, h=5,
              custom="a&b<c", title=" <x> & ", pixels=bytes([0x12, 0x34, 0x56, 0x78]))
    converter("double_byte_pairs_936", cp936=True, key="user", custom="X中ab文", w=6, h=2,
              runs=2, pixels=bytes([0x0F, 0xF0, 0x3C]))
    converter("empty_ramp_gray", gray=True, key="", ramp="")
    converter("picture_replaced_between_rows", key="rlu", repaint=True, w=5, h=4,
              palette=(BLUE, GREEN), pixels=bytes([0x0F, 0x33, 0x50]))
    converter("one_pixel_row", key="bn", w=24, h=1, palette=(RED254, RED_BLUE1),
              pixels=bytes([0x11, 0x22, 0x33, 0x44, 0x55, 0x66]))
    converter("chaos_modes", chaos=True, key="rl", w=7, h=6, ramp="MNQOH$C>", answers=0,
              pixels=bytes(range(0, 200, 17)))
    # Pairs from a position left near the 16-bit limit: the check call steps past it.
    converter("position_at_limit", enlarge=True, key="user", w=3, h=2, custom="ab",
              pos_sel=0xC0)
    # A custom text near 32,767 characters (long_len=32766 and so on) costs as much as a
    # thousand ordinary cases: it stays out of the seeds; the unit tests hold that limit.
    engines("fbl_half_4x4", engine=1, style="fbl", addinf="1/2", w=4, h=4)
    engines("fbl_fifth_2_high", engine=1, style="fbl", addinf="1/5", w=9, h=2)
    engines("mosaic_5x5", engine=1, style="msk", w=5, h=5)
    engines("sharpen_stopped", engine=1, style="ruihua", stop=3, w=8, h=9)
    engines("soften_source_replaced", engine=1, style="rh", w=9, h=7, repaint=1)
    engines("soften_1_high", engine=1, style="rh", w=7, h=1)
    engines("relief_mixed_case", engine=1, style="fd", upper=0xFF, w=3, h=3)
    engines("canvas_6x6", engine=1, style="yh", w=6, h=6)
    engines("shade_dark", engine=1, style="ml", addinf="dark", w=5, h=4)
    engines("light_bright", engine=1, style="ml", addinf="bright", upper=0x30, w=4, h=5)
    engines("woodcut", engine=1, style="mk", w=6, h=3)
    engines("fliph_newmethod", engine=0, style="fliph", addinf="newmethod", w=7, h=3, stop=2)
    engines("flipv_newmethod", engine=0, style="flipv", addinf="newmethod", w=3, h=7)
    engines("inverse_newmethod", engine=0, style="inverse", addinf="newmethod", w=2, h=2)
    engines("gray_stopped", engine=0, style="gray", stop=1, w=4, h=4)
    engines("red_with_newmethod", engine=0, style="red", addinf="newmethod", w=3, h=3)
    engines("stretch_shrink", engine=2, sw=3, sh=2, w=7, h=5)
    engines("stretch_grow", engine=2, sw=80, sh=13, w=5, h=2)


if __name__ == "__main__":
    main()
