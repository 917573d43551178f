#!/usr/bin/env python3
"""Draws the mascot's mood clips as SVG frames: HighEnd/<clip>/frame_NN.svg (8 frames) and
LowEnd/<clip>/ (every other frame). Run it again after changing a pose; the frames are kept in
the repository so the game needs no drawing step at start-up."""

import math
import os

SIZE = 240
# The head is drawn at this share of the frame, so a jump stays inside it.
HEAD_SCALE = 0.82
HIGH_END_FRAMES = 8
INK = "#123650"

HEAD = f"""  <defs>
    <radialGradient id="face" cx="42%" cy="32%" r="75%">
      <stop offset="0" stop-color="#8cc3e8"/>
      <stop offset="0.6" stop-color="#3c88bd"/>
      <stop offset="1" stop-color="#1d4f75"/>
    </radialGradient>
    <linearGradient id="gloss" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
    <linearGradient id="tear" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#e6f4ff"/>
      <stop offset="1" stop-color="#7fc0ee"/>
    </linearGradient>
  </defs>
"""


def eye(cx, cy, look_x, look_y, openness):
    """A white eye with its pupil; openness 0 draws a closed, smiling lid."""
    if openness <= 0.05:
        return (f'  <path d="M{cx - 18:.1f} {cy + 2:.1f} Q{cx:.1f} {cy - 12:.1f} {cx + 18:.1f} '
                f'{cy + 2:.1f}" fill="none" stroke="{INK}" stroke-width="6" '
                f'stroke-linecap="round"/>\n')
    ry = 24 * openness
    px = cx + 4 + look_x
    py = cy + 4 * openness + look_y
    pupil_r = min(10, 10 * openness + 2)
    return (f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="20" ry="{ry:.1f}" fill="#ffffff"/>\n'
            f'  <circle cx="{px:.1f}" cy="{py:.1f}" r="{pupil_r:.1f}" fill="{INK}"/>\n'
            f'  <circle cx="{px + 4:.1f}" cy="{py - 4 * openness:.1f}" r="{3.5 * openness:.1f}" '
            f'fill="#ffffff"/>\n')


def brows(cy, mood, lift):
    if mood == "happy":
        d = (f"M66 {cy - 30 - lift:.1f} Q84 {cy - 42 - lift:.1f} 102 {cy - 32 - lift:.1f} "
             f"M138 {cy - 32 - lift:.1f} Q156 {cy - 42 - lift:.1f} 174 {cy - 30 - lift:.1f}")
    elif mood == "sad":
        d = (f"M68 {cy - 22 - lift:.1f} Q86 {cy - 28 - lift:.1f} 102 {cy - 38 - lift:.1f} "
             f"M138 {cy - 38 - lift:.1f} Q154 {cy - 28 - lift:.1f} 172 {cy - 22 - lift:.1f}")
    else:
        d = (f"M68 {cy - 32 - lift:.1f} L102 {cy - 34 - lift:.1f} "
             f"M138 {cy - 34 - lift:.1f} L172 {cy - 32 - lift:.1f}")
    return (f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round"/>\n')


def mouth(cy, mood, amount):
    if mood == "happy":
        drop = 40 + 12 * amount
        return (f'  <path d="M76 {cy + 42:.1f} Q120 {cy + 42 + drop:.1f} 164 {cy + 42:.1f} '
                f'Q120 {cy + 62:.1f} 76 {cy + 42:.1f} Z" fill="#7a1f2b" stroke="{INK}" '
                f'stroke-width="5" stroke-linejoin="round"/>\n'
                f'  <ellipse cx="62" cy="{cy + 38:.1f}" rx="14" ry="9" fill="#ff8a8f" '
                f'fill-opacity="0.6"/>\n'
                f'  <ellipse cx="178" cy="{cy + 38:.1f}" rx="14" ry="9" fill="#ff8a8f" '
                f'fill-opacity="0.6"/>\n')
    if mood == "sad":
        return (f'  <path d="M84 {cy + 64:.1f} Q120 {cy + 32 + 6 * amount:.1f} 156 {cy + 64:.1f}" '
                f'fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n')
    return (f'  <path d="M88 {cy + 52:.1f} Q120 {cy + 60 + 4 * amount:.1f} 152 {cy + 52:.1f}" '
            f'fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n')


def mascot(mood, lift=0.0, squash=0.0, look=(0.0, 0.0), left_open=1.0, right_open=1.0,
           mouth_amount=0.0, brow_lift=0.0, tear=None, puff=None, tilt=0.0):
    """One frame: a glossy round head, `lift` units above its rest, squashed by `squash`."""
    cy = 120 - lift
    sx = (1 + squash) * HEAD_SCALE
    sy = (1 - squash) * HEAD_SCALE
    shadow = max(0.45, 1 - lift / 90)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
             f'viewBox="0 0 {SIZE} {SIZE}">\n', HEAD,
             f'  <ellipse cx="120" cy="230" rx="{80 * shadow:.1f}" ry="{8 * shadow:.1f}" '
             f'fill="#000000" fill-opacity="{0.2 * shadow:.2f}"/>\n',
             f'  <g transform="translate(120 {cy + 108:.1f}) rotate({tilt:.1f}) '
             f'scale({sx:.3f} {sy:.3f}) translate(-120 -228)">\n']
    face_y = 120
    parts.append(f'  <circle cx="120" cy="{face_y}" r="108" fill="url(#face)"/>\n')
    parts.append(f'  <ellipse cx="120" cy="{face_y - 62}" rx="70" ry="34" fill="url(#gloss)"/>\n')
    parts.append(eye(84, face_y - 12, look[0], look[1], left_open))
    parts.append(eye(156, face_y - 12, look[0], look[1], right_open))
    parts.append(brows(face_y - 12, mood, brow_lift))
    parts.append(mouth(face_y - 12 + 12, mood, mouth_amount))
    if tear is not None:
        ty = face_y + 14 + tear * 70
        opacity = 1.0 if tear < 0.8 else max(0.0, (1 - tear) * 5)
        parts.append(f'  <path d="M70 {ty - 24:.1f} Q58 {ty:.1f} 70 {ty + 9:.1f} '
                     f'Q82 {ty:.1f} 70 {ty - 24:.1f} Z" fill="url(#tear)" stroke="#ffffff" '
                     f'stroke-width="2" fill-opacity="{opacity:.2f}" '
                     f'stroke-opacity="{opacity:.2f}"/>\n')
    parts.append('  </g>\n')
    if puff is not None and puff > 0:
        r = 4 + 9 * puff
        parts.append(f'  <circle cx="{212 + 14 * puff:.1f}" cy="{cy + 56 - 16 * puff:.1f}" '
                     f'r="{r:.1f}" fill="#d6ecfa" stroke="#8cc3e8" stroke-width="2" '
                     f'opacity="{0.8 * (1 - puff) + 0.2:.2f}"/>\n')
    parts.append('</svg>\n')
    return "".join(parts)


def phase(i):
    return i / HIGH_END_FRAMES


def saut(i):
    t = phase(i)
    lift = 44 * math.sin(math.pi * t) if 0 < t < 1 else 0
    squash = 0.08 if i == 0 else (-0.05 if lift > 30 else 0)
    return mascot("happy", lift=lift, squash=squash, mouth_amount=math.sin(math.pi * t),
                  brow_lift=lift / 10)


def clin(i):
    closing = {2: 0.5, 3: 0.0, 4: 0.0, 5: 0.5}
    return mascot("happy", left_open=1.0, right_open=closing.get(i, 1.0),
                  tilt=6 * math.sin(2 * math.pi * phase(i)), mouth_amount=0.5)


def regard(i):
    angle = 2 * math.pi * phase(i)
    return mascot("neutral", look=(7 * math.sin(angle), 2 * math.cos(angle)),
                  left_open=0.9, right_open=0.9, tilt=3 * math.sin(angle),
                  mouth_amount=0.3 * math.sin(angle))


def larme(i):
    return mascot("sad", look=(0, 4), left_open=0.85, right_open=0.85, tear=phase(i),
                  mouth_amount=0.4 * math.sin(math.pi * phase(i)))


def soupir(i):
    t = phase(i)
    sink = 8 * math.sin(math.pi * t)
    return mascot("sad", lift=-sink, squash=0.04 * math.sin(math.pi * t), look=(0, 5),
                  left_open=0.6 - 0.2 * math.sin(math.pi * t),
                  right_open=0.6 - 0.2 * math.sin(math.pi * t),
                  puff=max(0.0, math.sin(math.pi * (t - 0.25) / 0.75)) if t >= 0.25 else None)


CLIPS = {
    "Joyeux_Saut": saut,
    "Joyeux_Clin": clin,
    "Neutre_Regard": regard,
    "Triste_Larme": larme,
    "Triste_Soupir": soupir,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in CLIPS.items():
        for tier, step in (("HighEnd", 1), ("LowEnd", 2)):
            folder = os.path.join(here, tier, name)
            os.makedirs(folder, exist_ok=True)
            for old in os.listdir(folder):
                os.remove(os.path.join(folder, old))
            for n, i in enumerate(range(0, HIGH_END_FRAMES, step)):
                with open(os.path.join(folder, f"frame_{n:02d}.svg"), "w") as out:
                    out.write(draw(i))


if __name__ == "__main__":
    main()
