#!/usr/bin/env python3
# kamera_exif.py IN.jpg THUMB.jpg OUT.jpg: OUT is IN with a camera's EXIF block in place of its JFIF
# header: make, model, orientation (upright), resolution, date, the pixel sizes and a thumbnail
# (THUMB, a small JPEG) in the second directory, as cameras write them. For the turn rows of
# jpeg_peers.sh, which time a photo with metadata beside one without.
import struct
import sys

src, thumb_path, out = sys.argv[1:4]
data = open(src, 'rb').read()
thumb = open(thumb_path, 'rb').read()
w = h = 0
i = 2
while i < len(data):  # the frame header gives the pixel sizes
    marker, length = data[i + 1], struct.unpack('>H', data[i + 2:i + 4])[0]
    if marker in (0xC0, 0xC1, 0xC2):
        h, w = struct.unpack('>HH', data[i + 5:i + 9])
        break
    i += 2 + length
rest = data[2:]
if rest[:2] == b'\xff\xe0':  # the JFIF header goes: a camera file starts with its EXIF block
    rest = rest[2 + struct.unpack('>H', rest[2:4])[0]:]


def ifd(entries, start, next_ifd):
    """Little-endian directory at offset START; returns its bytes with the out-of-line values."""
    head = struct.pack('<H', len(entries))
    extra = b''
    extra_at = start + 2 + 12 * len(entries) + 4
    for tag, typ, count, value in entries:
        if isinstance(value, bytes):
            if len(value) <= 4:
                head += struct.pack('<HHI', tag, typ, count) + value.ljust(4, b'\0')
            else:
                head += struct.pack('<HHII', tag, typ, count, extra_at + len(extra))
                extra += value + (b'\0' if len(value) % 2 else b'')
        elif typ == 3:
            head += struct.pack('<HHIHH', tag, typ, count, value, 0)
        else:
            head += struct.pack('<HHII', tag, typ, count, value)
    return head + struct.pack('<I', next_ifd) + extra


def size(entries):
    return len(ifd(entries, 0, 0))


rational = struct.pack('<II', 72, 1)
ifd0 = [(0x010F, 2, 6, b'Brisa\0'), (0x0110, 2, 9, b'Probe 24\0'), (0x0112, 3, 1, 1),
        (0x011A, 5, 1, rational), (0x011B, 5, 1, rational), (0x0128, 3, 1, 2),
        (0x0132, 2, 20, b'2024:05:01 12:00:00\0'), (0x8769, 4, 1, 0)]
exif = [(0x9003, 2, 20, b'2024:05:01 12:00:00\0'), (0xA002, 4, 1, w), (0xA003, 4, 1, h)]
ifd1 = [(0x0103, 3, 1, 6), (0x0201, 4, 1, 0), (0x0202, 4, 1, len(thumb))]
at0 = 8
at_exif = at0 + size(ifd0)
at1 = at_exif + size(exif)
at_thumb = at1 + size(ifd1)
ifd0[-1] = (0x8769, 4, 1, at_exif)
ifd1[1] = (0x0201, 4, 1, at_thumb)
tiff = (b'II*\0' + struct.pack('<I', at0) + ifd(ifd0, at0, at1) + ifd(exif, at_exif, 0) + ifd(ifd1, at1, 0) + thumb)
app1 = b'Exif\0\0' + tiff
open(out, 'wb').write(b'\xff\xd8\xff\xe1' + struct.pack('>H', len(app1) + 2) + app1 + rest)
