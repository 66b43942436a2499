// The title's comparison with the native render: share of 10x10 pixel blocks
// whose mean colour differs by more than 16 in a channel, both PNG files
// decoded by the browser. Blocks, not pixels: the title's sparkles and
// pulsing subtitle move between the two renders, while a missing text,
// picture or a wrong scale changes whole blocks.
export const TITLE_TOLERANCE = 0.03;

export async function differingShare(page, pngA, pngB) {
  return page.evaluate(async ([a, b]) => {
    const BLOCK = 10;
    const decode = async (base64) => {
      const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
      const bitmap = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const means = (image) => {
      const columns = Math.floor(image.width / BLOCK);
      const rows = Math.floor(image.height / BLOCK);
      const sums = new Float64Array(columns * rows * 3);
      for (let y = 0; y < rows * BLOCK; ++y) {
        for (let x = 0; x < columns * BLOCK; ++x) {
          const block = (Math.floor(y / BLOCK) * columns + Math.floor(x / BLOCK)) * 3;
          const pixel = (y * image.width + x) * 4;
          for (let c = 0; c < 3; ++c) sums[block + c] += image.data[pixel + c];
        }
      }
      return sums.map((sum) => sum / (BLOCK * BLOCK));
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    const [mx, my] = [means(x), means(y)];
    let differing = 0;
    for (let i = 0; i < mx.length; i += 3) {
      if (Math.abs(mx[i] - my[i]) > 16 || Math.abs(mx[i + 1] - my[i + 1]) > 16 ||
          Math.abs(mx[i + 2] - my[i + 2]) > 16) {
        differing += 1;
      }
    }
    return { share: differing / (mx.length / 3) };
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}

// Faulty renders made from a good one, to show the tolerance catches them:
// the whole screen moved down by `shift` pixels (a wrong offset), and the
// rectangle `missing` ([x, y, w, h]) painted over with the colour just above
// it (a control that was not drawn). PNG buffers, in that order.
export async function brokenRenders(page, png, shift, missing) {
  const encoded = await page.evaluate(async ([base64, down, rect]) => {
    const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
    const bitmap = await createImageBitmap(blob);
    const encode = async (draw) => {
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      draw(context);
      const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    };
    const shifted = await encode((context) => {
      context.drawImage(bitmap, 0, 0);
      context.drawImage(bitmap, 0, down);
    });
    const missing = await encode((context) => {
      context.drawImage(bitmap, 0, 0);
      const [r, g, b] = context.getImageData(rect[0], Math.max(0, rect[1] - 4), 1, 1).data;
      context.fillStyle = `rgb(${r}, ${g}, ${b})`;
      context.fillRect(rect[0], rect[1], rect[2], rect[3]);
    });
    return [shifted, missing];
  }, [png.toString('base64'), shift, missing]);
  return encoded.map((base64) => Buffer.from(base64, 'base64'));
}
