"""Full-canvas backgrounds (1080 x 1920). The doll stands centred with her
feet near y = 1310, so each scene puts its floor or ground line behind that."""

import math

from svgkit import Path, circle, ellipse, fill, flower, heart, line, poly, rrect, smooth, solid, star

W, H = 1080, 1920
FLOOR = 1240


def rect(x, y, w, h, colour):
    return fill(poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)]), colour)


def hills(y, amp, colour, phase=0.0, n=4):
    pts = [(0, H, "c")]
    for i in range(n * 4 + 1):
        x = W * i / (n * 4)
        pts.append((x, y - amp * (0.5 + 0.5 * math.sin(phase + i * math.pi / 2))))
    pts.append((W, H, "c"))
    return solid(smooth(pts), colour, 6)


def cloud(x, y, s, colour="#ffffff"):
    p = smooth([(x - 90 * s, y + 20 * s), (x - 70 * s, y - 20 * s), (x - 30 * s, y - 40 * s), (x + 10 * s, y - 60 * s),
                (x + 60 * s, y - 40 * s), (x + 95 * s, y - 10 * s), (x + 90 * s, y + 24 * s)])
    return solid(p, colour, 6, outline="#b9cfe8")


def bedroom():
    out = [rect(0, 0, W, H, "#ffd6e8")]
    for k in range(0, W, 120):
        out.append(rect(k, 0, 56, FLOOR, "#ffe3f0"))
    out += [solid(rrect(90, 300, 300, 380, 30), "#bfe6ff", outline="#d77aa8"),
            line(Path().move((240, 300)).line((240, 680)), "#d77aa8", 10),
            line(Path().move((90, 490)).line((390, 490)), "#d77aa8", 10),
            cloud(200, 400, 0.6), solid(circle(320, 560, 40), "#ffe066", 5, outline="#e0a010"),
            solid(smooth([(60, 270, "c"), (150, 270, "c"), (120, 720), (60, 740, "c")]), "#ff8fc0"),
            solid(smooth([(330, 270, "c"), (420, 270, "c"), (420, 740, "c"), (360, 720)]), "#ff8fc0"),
            rect(40, 250, 400, 30, "#d77aa8")]
    out += [solid(rrect(760, 380, 220, 150, 20), "#fff6c9", outline="#d77aa8"),
            solid(heart(870, 455, 40), "#ff6f91", 5)]
    out += [rect(0, FLOOR, W, H - FLOOR, "#e0b184")]
    for k in range(7):
        out.append(line(Path().move((0, FLOOR + 40 + k * 100)).line((W, FLOOR + 40 + k * 100)), "#c89568", 6))
    out += [solid(ellipse(540, 1330, 380, 90), "#b18cff", outline="#8a66d6"),
            fill(ellipse(540, 1330, 300, 62), "#c9adff")]
    for x in (380, 540, 700):
        out.append(solid(star(x, 1330, 20), "#ffffff", 3, outline="#8a66d6"))
    out += [solid(rrect(800, 980, 220, 260, 24), "#ffffff", outline="#d77aa8"),
            solid(rrect(820, 1000, 180, 100, 14), "#ffb3d9", 5, outline="#d77aa8"),
            solid(rrect(820, 1120, 180, 100, 14), "#ffb3d9", 5, outline="#d77aa8"),
            solid(circle(910, 1050, 10), "#ffe066", 4), solid(circle(910, 1170, 10), "#ffe066", 4)]
    return out


def garden():
    out = [rect(0, 0, W, H, "#9ed8ff"), solid(circle(880, 230, 110), "#ffe066", 8, outline="#f0a830")]
    for k in range(12):
        a = k * math.pi / 6
        out.append(line(Path().move((880 + 140 * math.cos(a), 230 + 140 * math.sin(a)))
                        .line((880 + 185 * math.cos(a), 230 + 185 * math.sin(a))), "#ffd23f", 14))
    out += [cloud(220, 260, 1.2), cloud(620, 480, 0.9)]
    out += [hills(1060, 160, "#8fdc7a", 0.3, 2), hills(1200, 90, "#6cc95e", 1.6, 3)]
    for x in range(30, W, 90):
        out.append(solid(rrect(x, 1050, 40, 180, 12), "#ffffff", 5, outline="#c9a27a"))
    out.append(solid(rrect(0, 1110, W, 26, 10), "#ffffff", 5, outline="#c9a27a"))
    out.append(rect(0, 1240, W, H - 1240, "#5cbf4f"))
    cols = ["#ff7eb6", "#ffd23f", "#b18cff", "#ff9f5a", "#6fd6ff"]
    for row, y in enumerate((1290, 1470, 1650, 1830)):
        for k, x in enumerate(range(60 + 60 * (row % 2), W, 160)):
            if row == 0 and 300 < x < 780:
                continue
            out += [line(Path().move((x, y)).line((x, y + 70)), "#3f9b3a", 8),
                    solid(flower(x, y, 36), cols[(k + row) % 5], 5), solid(circle(x, y, 12), "#fff2a8", 4)]
    return out


def beach():
    out = [rect(0, 0, W, H, "#8fd8ff"), solid(circle(200, 260, 100), "#fff27a", 8, outline="#f0b030"),
           cloud(760, 300, 1.1), cloud(420, 520, 0.7)]
    out.append(rect(0, 900, W, 360, "#3ab0e8"))
    for k in range(6):
        y = 930 + k * 56
        out.append(line(smooth([(0, y), (180, y - 14), (360, y), (540, y - 14), (720, y), (900, y - 14), (1080, y)],
                               closed=False), "#9fe3ff", 8))
    out.append(solid(smooth([(0, 1260, "c"), (300, 1210), (700, 1230), (1080, 1200, "c"), (1080, H, "c"), (0, H, "c")]),
                     "#ffe3a3", 6, outline="#e0b870"))
    out += [line(smooth([(900, 1300), (880, 1000), (920, 760)], closed=False), "#a86b3c", 30)]
    for a in (-150, -110, -70, -30, 10):
        r = math.radians(a)
        out.append(solid(smooth([(920, 760), (920 + 150 * math.cos(r - 0.2), 760 + 150 * math.sin(r - 0.2)),
                                 (920 + 230 * math.cos(r), 760 + 230 * math.sin(r), "c"),
                                 (920 + 150 * math.cos(r + 0.2), 760 + 150 * math.sin(r + 0.2))]), "#4cc38a", 5))
    out += [solid(smooth([(60, 1520, "c"), (160, 1440), (260, 1520, "c")]), "#ff6f91", 5),
            solid(star(880, 1600, 46), "#ff9f43", 5), solid(circle(180, 1750, 30), "#ffffff", 5, outline="#e0b870"),
            solid(smooth([(700, 1760, "c"), (760, 1700), (820, 1760, "c"), (760, 1780)]), "#ffb3d1", 5)]
    return out


def castle():
    out = [rect(0, 0, W, H, "#c9a7f5")]
    for x in (100, 440, 780):
        out += [solid(smooth([(x, 1000, "c"), (x, 420), (x + 100, 300), (x + 200, 420), (x + 200, 1000, "c")]),
                      "#e6d6ff", 6, outline="#8a66d6"),
                solid(smooth([(x + 40, 1000, "c"), (x + 40, 460), (x + 100, 380), (x + 160, 460), (x + 160, 1000, "c")]),
                      "#7fc8ff", 5, outline="#8a66d6"),
                solid(star(x + 100, 540, 26), "#ffffff", 3, outline="#8a66d6")]
    for x in (60, 1020):
        out.append(solid(rrect(x - 40, 200, 80, 1040, 20), "#b08ae8", 6, outline="#8a66d6"))
    for x in (320, 760):
        out += [solid(poly([(x - 60, 120), (x + 60, 120), (x + 60, 420), (x, 380), (x - 60, 420)]), "#ff6f91"),
                solid(heart(x, 240, 36), "#ffd23f", 5)]
    out.append(rect(0, 1000, W, H - 1000, "#f1e4ff"))
    for k in range(6):
        out.append(line(Path().move((0, 1080 + k * 150)).line((W, 1080 + k * 150)), "#d8c4f5", 6))
    out.append(solid(poly([(420, 1000), (660, 1000), (860, H), (220, H)]), "#e8394a", 6))
    out.append(line(Path().move((440, 1000)).line((262, H)), "#ffd23f", 10))
    out.append(line(Path().move((640, 1000)).line((818, H)), "#ffd23f", 10))
    return out


def night():
    out = [rect(0, 0, W, H, "#24276b"), rect(0, 700, W, 700, "#2f3588"),
           solid(circle(820, 280, 120), "#fff3b0", 8, outline="#e8c860"),
           fill(circle(870, 240, 110), "#24276b")]
    pts = [(90, 120), (300, 300), (520, 160), (160, 560), (640, 420), (980, 620), (420, 760), (760, 880), (120, 920),
           (980, 140), (300, 1000), (860, 1080)]
    for k, (x, y) in enumerate(pts):
        out.append(solid(star(x, y, 24 if k % 3 else 34), "#ffe066", 4, outline="#e0a010"))
    out += [hills(1150, 140, "#3a4aa8", 0.6, 2), hills(1260, 80, "#4a5cc0", 2.0, 3)]
    out.append(rect(0, 1300, W, H - 1300, "#4a5cc0"))
    for x, y in ((150, 1400), (900, 1460), (300, 1700), (780, 1760), (560, 1560)):
        out += [fill(circle(x, y, 18), "#fff27a", 0.5), fill(circle(x, y, 8), "#fffbd0")]
    return out


def candy():
    out = [rect(0, 0, W, H, "#ffe0f2"), cloud(250, 300, 1.0, "#fff5fb"), cloud(800, 420, 0.8, "#fff5fb")]
    out += [hills(1080, 140, "#ffc2e0", 0.4, 2), hills(1210, 90, "#c7b0ff", 1.8, 3)]
    for x, c in ((140, "#ff6f91"), (940, "#5aa9ff")):
        out.append(line(Path().move((x, 1260)).line((x, 820)), "#ffffff", 22))
        out.append(solid(circle(x, 760, 110), c, 8))
        for k in range(3):
            out.append(line(circle(x, 760, 80 - 26 * k), "#ffffff", 12))
    out.append(rect(0, 1240, W, H - 1240, "#fff0b3"))
    for x, y, c in ((200, 1500, "#ff9ec7"), (860, 1480, "#b18cff"), (520, 1760, "#7bd389"), (120, 1800, "#ffd23f"),
                    (940, 1800, "#ff9f43")):
        out += [solid(rrect(x - 60, y, 120, 80, 16), "#d9a05b", 5),
                solid(smooth([(x - 76, y + 6), (x - 60, y - 50), (x, y - 80), (x + 60, y - 50), (x + 76, y + 6)]), c, 5),
                solid(circle(x, y - 88, 16), "#ff4f5e", 4)]
    for x in (330, 750):
        p = smooth([(x, 1250), (x, 980), (x + 30, 930), (x + 70, 940), (x + 80, 990)], closed=False)
        out += [line(p, "#d94a5a", 32), line(p, "#ffffff", 20)]
    return out


def runway():
    out = [rect(0, 0, W, H, "#3b2347"), rect(0, 0, W, 160, "#e8394a")]
    for k in range(9):
        x = k * 135
        out.append(solid(smooth([(x, 140), (x + 67, 200), (x + 135, 140)], closed=False).close(), "#c81f3a", 5))
    for x, c in ((160, "#fff3b0"), (540, "#ffe0f2"), (920, "#d6f0ff")):
        out.append(fill(poly([(x - 40, 180), (x + 40, 180), (x + 220 * (1 if x < 540 else -1 if x > 540 else 0) + 180, 1300),
                              (x + 220 * (1 if x < 540 else -1 if x > 540 else 0) - 180, 1300)]), c, 0.25))
        out.append(solid(rrect(x - 50, 170, 100, 60, 16), "#8a7a9a", 5))
    out += [solid(smooth([(0, 200, "c"), (160, 200, "c"), (120, 1260), (0, 1280, "c")]), "#e8394a"),
            solid(smooth([(920, 200, "c"), (W, 200, "c"), (W, 1280, "c"), (960, 1260)]), "#e8394a")]
    out.append(rect(0, 1180, W, H - 1180, "#5a3a6a"))
    out.append(solid(poly([(380, 1180), (700, 1180), (900, H), (180, H)]), "#ffd6e8", 6))
    for k in range(8):
        y = 1220 + k * 90
        out.append(fill(circle(300 - k * 14, y, 10), "#ffe066"))
        out.append(fill(circle(780 + k * 14, y, 10), "#ffe066"))
    for x, y in ((220, 500), (860, 600), (540, 380)):
        out.append(solid(star(x, y, 30), "#ffffff", 4, outline="#ffd23f"))
    return out


def snow():
    out = [rect(0, 0, W, H, "#cdeaff"), solid(circle(190, 240, 90), "#fff7d6", 6, outline="#e0c080")]
    out += [hills(1080, 160, "#ffffff", 0.2, 2), hills(1220, 90, "#eef7ff", 1.4, 3)]
    for x, y, s in ((120, 1100, 1.0), (930, 1060, 1.2), (820, 1180, 0.8)):
        for k in range(3):
            w = (150 - 34 * k) * s
            out.append(solid(poly([(x, y - 260 * s - 40 * k * s + k * 80 * s), (x + w, y - 60 * s * k),
                                   (x - w, y - 60 * s * k)]), "#3fa36b", 5))
        out.append(solid(rrect(x - 18 * s, y, 36 * s, 60 * s, 6), "#8b5a3c", 5))
    out.append(rect(0, 1240, W, H - 1240, "#ffffff"))
    out += [solid(circle(180, 1560, 90), "#ffffff", 6, outline="#9ec4e0"),
            solid(circle(180, 1420, 64), "#ffffff", 6, outline="#9ec4e0"),
            fill(circle(160, 1410, 8), "#3b2347"), fill(circle(200, 1410, 8), "#3b2347"),
            solid(poly([(180, 1430), (230, 1440), (180, 1450)]), "#ff9f43", 3),
            solid(rrect(120, 1466, 120, 22, 10), "#e8394a", 4)]
    for k in range(26):
        x = (k * 397) % W
        y = (k * 613) % 1200 + 60
        out.append(solid(star(x, y, 14, 6, 6), "#ffffff", 3, outline="#9ec4e0"))
    return out


def rainy():
    out = [rect(0, 0, W, H, "#9fb4d0"), cloud(220, 200, 1.3, "#dfe6f0"), cloud(760, 300, 1.1, "#dfe6f0"),
           cloud(480, 120, 0.9, "#eef2f8")]
    for k, c in enumerate(["#e8413c", "#ff9a2e", "#ffd93b", "#3fae5a", "#5bb8f5"]):
        r = 520 - 34 * k
        out.append(line(smooth([(540 - r, 1000), (540 - r * 0.7, 1000 - r * 0.7), (540, 1000 - r),
                                (540 + r * 0.7, 1000 - r * 0.7), (540 + r, 1000)], closed=False), c, 30, 0.55))
    out += [rect(0, 1000, W, 240, "#7f9bbf"), rect(0, FLOOR, W, H - FLOOR, "#8fa3ba")]
    for x, h in ((40, 160), (200, 220), (760, 190), (940, 240)):
        out += [solid(rrect(x, 1000 - h + 240, 120, h, 8), "#b9c6da", 5, outline="#6f84a3")]
        for k in range(h // 60):
            out.append(fill(rrect(x + 24, 1000 - h + 260 + 60 * k, 28, 34, 4), "#fff3b0"))
            out.append(fill(rrect(x + 68, 1000 - h + 260 + 60 * k, 28, 34, 4), "#fff3b0"))
    for x, y, rx in ((240, 1420, 150), (820, 1560, 170), (430, 1780, 130)):
        out += [solid(ellipse(x, y, rx, 34), "#b4d8f5", 5, outline="#6f9bc8"),
                line(smooth([(x - rx * 0.5, y - 4), (x, y - 14), (x + rx * 0.4, y - 4)], closed=False), "#ffffff", 6)]
    for k in range(40):   # falling rain
        x, y = (k * 271) % W, (k * 457) % 1200 + 60
        out.append(line(Path().move((x, y)).line((x - 16, y + 56)), "#e6f1ff", 6))
    # an umbrella left open by the houses
    out += [line(Path().move((930, 1100)).line((930, 1300)), "#6b4a3a", 12),
            solid(smooth([(800, 1110, "c"), (840, 1020), (930, 990), (1020, 1020), (1060, 1110, "c")]), "#ff7fc0")]
    return out


def sports():
    out = [rect(0, 0, W, H, "#8fd8ff"), cloud(200, 200, 1.0), cloud(820, 330, 0.8),
           hills(960, 60, "#7cc96b", 0.5, 2)]
    for k in range(9):   # bunting
        x = 40 + 125 * k
        out.append(solid(poly([(x, 470), (x + 100, 470), (x + 50, 550)]),
                         ["#e8413c", "#ffd93b", "#3a62d6"][k % 3], 4))
    out.append(line(smooth([(0, 460), (540, 490), (W, 460)], closed=False), "#ffffff", 6))
    out += [rect(0, 960, W, 160, "#e07a52"), rect(0, 1120, W, H - 1120, "#5cbf4f")]
    for k in range(4):
        out.append(line(Path().move((0, 990 + 40 * k)).line((W, 990 + 40 * k)), "#ffffff", 5))
    for k in range(0, 8, 2):
        out.append(rect(0, 1180 + 90 * k, W, 90, "#52b045"))
    out += [line(Path().move((0, 1560)).line((W, 1560)), "#ffffff", 10),
            line(circle(540, 1560, 170), "#ffffff", 10)]
    # a goal on the left, a ball on the grass
    gx = 40
    out += [line(poly([(gx, 1250), (gx, 930), (gx + 220, 930), (gx + 220, 1250)], closed=False), "#ffffff", 16)]
    for k in range(1, 5):
        out += [line(Path().move((gx + 44 * k, 930)).line((gx + 44 * k, 1250)), "#ffffff", 3, 0.7),
                line(Path().move((gx, 930 + 64 * k)).line((gx + 220, 930 + 64 * k)), "#ffffff", 3, 0.7)]
    out += [solid(circle(880, 1400, 60), "#ffffff", 6, outline="#6b6478"),
            fill(star(880, 1400, 26, 22, 5, -90, False), "#2e2a3a"),
            solid(rrect(760, 880, 60, 200, 10), "#ffd93b", 5), solid(circle(790, 860, 40), "#ffd93b", 5),
            solid(star(790, 860, 22), "#ffffff", 3)]
    return out


def classroom():
    out = [rect(0, 0, W, H, "#fff1c9"), rect(0, 860, W, 380, "#ffe2a6"),
           line(Path().move((0, 860)).line((W, 860)), "#d9a05b", 14)]
    out += [solid(rrect(140, 220, 800, 460, 16), "#3f6b4a", 14, outline="#b9733f")]
    chalk = "#f7f4f0"
    out += [line(circle(300, 380, 50), chalk, 6), line(star(540, 380, 60), chalk, 6),
            line(heart(780, 380, 50), chalk, 6),
            line(smooth([(700, 600), (740, 520), (780, 600)], closed=False), chalk, 6)]
    for a, b in (((250, 560), (350, 560)), ((300, 510), (300, 610)), ((500, 540), (580, 540)),
                 ((500, 580), (580, 580)), ((830, 520), (830, 600))):   # chalk strokes: "+ = A 1"
        out.append(line(Path().move(a).line(b), chalk, 6))
    out += [solid(circle(960, 110, 64), "#ffffff", 8, outline="#5bb8f5"),
            line(Path().move((960, 110)).line((960, 70)), "#2e2a3a", 6),
            line(Path().move((960, 110)).line((990, 120)), "#2e2a3a", 6)]
    out += [rect(0, FLOOR, W, H - FLOOR, "#c9955e")]
    for k in range(6):
        out.append(line(Path().move((0, FLOOR + 60 + k * 110)).line((W, FLOOR + 60 + k * 110)), "#b07d4a", 6))
    for x in (20, 820):   # desks with an apple and books
        out += [solid(rrect(x, 1080, 240, 40, 8), "#d9a05b", 5), solid(rrect(x + 20, 1120, 24, 180, 6), "#b9733f", 5),
                solid(rrect(x + 196, 1120, 24, 180, 6), "#b9733f", 5)]
    out += [solid(circle(120, 1040, 34), "#e8413c", 5), solid(ellipse(132, 1000, 16, 8, -30), "#3fae5a", 4),
            solid(rrect(860, 1046, 150, 34, 6), "#5bb8f5", 4), solid(rrect(880, 1014, 130, 32, 6), "#ff7fc0", 4),
            solid(circle(100, 720, 70), "#5bb8f5", 6, outline="#3a62d6"),
            fill(smooth([(60, 700), (100, 670), (130, 700), (110, 740)]), "#7cc96b"),
            line(Path().move((100, 790)).line((100, 840)), "#b9733f", 10)]
    return out


def ship():
    out = [rect(0, 0, W, H, "#9ed8ff"), cloud(180, 180, 0.9), rect(0, 820, W, 300, "#3a7fd0")]
    for k in range(4):
        y = 850 + 60 * k
        out.append(line(smooth([(0, y), (270, y - 14), (540, y), (810, y - 14), (1080, y)], closed=False),
                        "#8fc8ff", 7))
    out += [solid(smooth([(720, 820, "c"), (780, 740), (860, 720), (900, 820, "c")]), "#7cc96b", 5),
            line(Path().move((830, 730)).line((830, 640)), "#9b6a3f", 12),
            solid(ellipse(800, 640, 60, 20, -20), "#3fae5a", 4), solid(ellipse(860, 640, 60, 20, 20), "#3fae5a", 4)]
    # the mast, its sail with a smiling skull and the flag
    sx = -180   # beside the doll, where the sail shows
    out += [solid(rrect(510 + sx, 60, 60, 1100, 20), "#9b6a3f", 6),
            solid(smooth([(300 + sx, 160, "c"), (500 + sx, 160, "c"), (500 + sx, 720, "c"), (300 + sx, 720, "c"),
                          (260 + sx, 440)]), "#fff6e0", 6, outline="#b9a070"),
            solid(circle(400 + sx, 400, 70), "#ffffff", 5, outline="#6b6478"),
            fill(circle(376 + sx, 394, 16), "#2e2a3a"), fill(circle(424 + sx, 394, 16), "#2e2a3a"),
            line(smooth([(376 + sx, 436), (400 + sx, 450), (424 + sx, 436)], closed=False), "#2e2a3a", 6),
            line(Path().move((330 + sx, 500)).line((470 + sx, 560)), "#6b6478", 14),
            line(Path().move((470 + sx, 500)).line((330 + sx, 560)), "#6b6478", 14),
            solid(poly([(570 + sx, 70), (720 + sx, 110), (570 + sx, 150)]), "#2e2a3a", 5),
            solid(circle(620 + sx, 110, 14), "#ffffff", 3)]
    out += [rect(0, 1060, W, 80, "#b9733f"), rect(0, 1140, W, H - 1140, "#d9a05b")]
    for x in range(40, W, 120):
        out.append(solid(rrect(x, 1000, 30, 80, 8), "#9b6a3f", 5))
    out.append(solid(rrect(0, 990, W, 30, 10), "#9b6a3f", 5))
    for k in range(8):
        out.append(line(Path().move((0, 1220 + k * 95)).line((W, 1220 + k * 95)), "#b9733f", 6))
    # a barrel and a treasure chest of gold
    out += [solid(rrect(60, 1080, 150, 190, 40), "#b9733f", 6, outline="#6b4a3a"),
            line(Path().move((64, 1130)).line((206, 1130)), "#6b4a3a", 10),
            line(Path().move((64, 1220)).line((206, 1220)), "#6b4a3a", 10),
            solid(circle(900, 1170, 22), "#ffd93b", 4, outline="#c98a16"),
            solid(circle(944, 1160, 22), "#ffd93b", 4, outline="#c98a16"),
            solid(rrect(830, 1180, 200, 120, 14), "#9b6a3f", 6, outline="#6b4a3a"),
            solid(rrect(830, 1180, 200, 30, 10), "#ffd93b", 4, outline="#c98a16"),
            solid(rrect(916, 1220, 28, 40, 6), "#ffd93b", 4, outline="#c98a16")]
    return out


SCENES = [("bedroom", bedroom), ("garden", garden), ("beach", beach), ("castle", castle),
          ("starry night", night), ("candy land", candy), ("runway", runway), ("snowy day", snow),
          ("rainy day", rainy), ("sports field", sports), ("classroom", classroom), ("pirate ship", ship)]
# The themes each is worn for (tables.THEMES), by name.
SCENE_THEMES = {
    "bedroom": ["sleepover"],
    "garden": ["garden"],
    "beach": ["beach"],
    "castle": ["fairytale"],
    "starry night": ["space", "sleepover"],
    "candy land": ["party", "fairytale"],
    "runway": ["popstar"],
    "snowy day": ["snow"],
    "rainy day": ["rain"],
    "sports field": ["sport"],
    "classroom": ["school"],
    "pirate ship": ["pirates", "beach"],
}


def items():
    return {"bg": [{"picture": fn(), "name": name} for name, fn in SCENES]}

