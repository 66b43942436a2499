// Runs in the page before its own scripts: what the game hands to the
// browser (new tabs, the share sheet) is recorded instead of done, in
// window.lumoraRecord. The share sheet is there only while `sheet` is true,
// and it takes what Chromium takes: a link only if it is a web address (or
// of the page's own scheme), and files. The sound's state as it is made is
// kept and logged ("audio context STATE"): a test can wait for it without
// page.evaluate, which would count as the user's activation. Vibrations are
// recorded in `vibrated`; with "lumora-no-vibration" in the session storage
// the browser has no navigator.vibrate, as on a desktop or an iPhone.
export function recordBrowserCalls() {
  const record = { opened: [], shared: [], sheet: false, soundAtStart: null, vibrated: [] };
  window.lumoraRecord = record;
  if (window.AudioContext) {
    window.AudioContext = class extends window.AudioContext {
      constructor(...options) {
        super(...options);
        record.soundAtStart = this.state;
        console.log(`audio context ${this.state}`);
      }
    };
  }
  window.open = (url, target, features) => {
    record.opened.push({ url: String(url), target, features });
    return null;
  };
  const acceptable = (data) => {
    if (!data || !(data.text || data.url || (data.files && data.files.length))) return false;
    if (data.url !== undefined) {
      let address;
      try {
        address = new URL(data.url, location.href);
      } catch {
        return false;
      }
      if (!/^https?:$/.test(address.protocol) && address.protocol !== location.protocol) return false;
    }
    return !data.files || data.files.every((file) => file instanceof File);
  };
  const share = async (data) => {
    if (!acceptable(data)) throw new TypeError('Invalid share data');
    const files = [];
    for (const file of data.files || []) {
      const bitmap = await createImageBitmap(file);
      files.push({ name: file.name, type: file.type, width: bitmap.width, height: bitmap.height });
    }
    record.shared.push({ text: data.text, url: data.url, files });
  };
  const vibrate = (pattern) => {
    record.vibrated.push(pattern);
    return true;
  };
  const noVibration = sessionStorage.getItem('lumora-no-vibration') !== null;
  Object.defineProperty(Navigator.prototype, 'vibrate', {
    configurable: true, get: () => (noVibration ? undefined : vibrate),
  });
  Object.defineProperty(Navigator.prototype, 'canShare', {
    configurable: true, get: () => (record.sheet ? acceptable : undefined),
  });
  Object.defineProperty(Navigator.prototype, 'share', {
    configurable: true, get: () => (record.sheet ? share : undefined),
  });
}
