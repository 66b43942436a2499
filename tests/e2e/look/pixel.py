"""Names the colour of a shared picture at a point given as fractions of its
width and height: crimson (red well above blue), navy (blue well above red)
or other. Reads 8-bit RGB and RGBA PNGs, which is what the game writes.
    pixel.py PICTURE X Y"""
import struct
import sys
import zlib


def rows(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG')
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    if depth != 8 or colour not in (2, 6):
        sys.exit(f'{path}: colour type {colour} at depth {depth} is not read here')
    step = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * step
    previous = bytearray(stride)
    out = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.append(line)
        previous = line
    return width, height, step, out


width, height, step, lines = rows(sys.argv[1])
x = int(float(sys.argv[2]) * width)
y = int(float(sys.argv[3]) * height)
r, g, b = lines[y][x * step:x * step + 3]
print('crimson' if r > b + 30 else 'navy' if b > r + 30 else 'other')
