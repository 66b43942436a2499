// The page's loader, written into index.html by make web with the build's
// file names (#lumora-build). It fetches the game's wasm and the title's
// package at once, with one bar for them and the script, writes the package
// into /assets before the game starts, and once the title is drawn fetches
// the later packages one by one and registers the service worker.
(function () {
  'use strict';
  const build = JSON.parse(document.getElementById('lumora-build').textContent);
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const message = document.getElementById('loading-message');
  const lumora = window.lumora;
  const received = { script: 0, wasm: 0, title: 0 };
  const total = build.script.bytes + build.wasm.bytes + build.title.bytes;
  let failedOnce = false;

  function showProgress() {
    const done = received.script + received.wasm + received.title;
    bar.style.width = (100 * Math.min(1, done / total)).toFixed(1) + '%';
    if (done >= total) {
      message.textContent = 'まもなく始まります…';
    }
  }

  function fail(error) {
    console.error('loading failed: ' + error);
    if (!failedOnce) {
      failedOnce = true;
      loading.classList.add('failed');
      message.textContent = '読み込めませんでした。通信を確かめて、もう一度開いてください。';
    }
  }

  // The body as it arrives, counted into the bar. Counted after decoding, as
  // the sizes in the build are.
  function fetchCounted(file, part) {
    return fetch(file).then(function (response) {
      if (!response.ok) {
        throw new Error(file + ': HTTP ' + response.status);
      }
      const reader = response.body.getReader();
      return new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) {
              controller.close();
              return;
            }
            received[part] += chunk.value.byteLength;
            showProgress();
            controller.enqueue(chunk.value);
          });
        },
      });
    });
  }

  function folderOf(name) {
    const path = '/assets/' + name;
    return path.slice(0, path.lastIndexOf('/'));
  }
  function unpack(pack, buffer) {
    for (const [name, offset, size] of pack.files) {
      FS.mkdirTree(folderOf(name));
      FS.writeFile('/assets/' + name, new Uint8Array(buffer, offset, size));
    }
  }

  const wasm = fetchCounted(build.wasm.file, 'wasm');
  const title = fetchCounted(build.title.file, 'title').then(function (body) {
    return new Response(body).arrayBuffer();
  });
  wasm.catch(fail);
  title.catch(fail);

  // Compiled while it downloads.
  Module.instantiateWasm = function (imports, receiveInstance) {
    wasm.then(function (body) {
      const response = new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
      return WebAssembly.instantiateStreaming(response, imports);
    }).then(function (result) {
      receiveInstance(result.instance, result.module);
    }).catch(fail);
    return {};
  };
  Module.preRun.push(function () {
    addRunDependency('lumora-title-package');
    title.then(function (buffer) {
      unpack(build.title, buffer);
      // The later packages' folders are there from the start, empty: the
      // game reads the folders it loads from.
      for (const later of build.later) {
        for (const [name] of build[later].files) {
          FS.mkdirTree(folderOf(name));
        }
      }
      removeRunDependency('lumora-title-package');
    }).catch(fail);
  });

  function fetchLater(index, delayMs) {
    if (index === build.later.length) {
      lumora.lateArrived = true;
      return;
    }
    const pack = build[build.later[index]];
    fetch(pack.file).then(function (response) {
      if (!response.ok) {
        throw new Error(pack.file + ': HTTP ' + response.status);
      }
      return response.arrayBuffer();
    }).then(function (buffer) {
      unpack(pack, buffer);
      Module._lumora_assets_arrived();
      fetchLater(index + 1, 2000);
    }).catch(function (error) {
      // The title plays without it; try again, less and less often.
      console.warn(pack.file + ' did not arrive (' + error + '); trying again');
      setTimeout(function () { fetchLater(index, Math.min(delayMs * 2, 60000)); }, delayMs);
    });
  }

  let titleShown = false;
  const afterFrame = Module.postMainLoop;
  Module.postMainLoop = function () {
    if (afterFrame) {
      afterFrame();
    }
    if (titleShown) {
      return;
    }
    titleShown = true;
    loading.remove();
    fetchLater(0, 2000);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('no service worker: ' + error);
      });
    }
  };

  const script = document.createElement('script');
  script.src = build.script.file;
  script.onload = function () {
    received.script = build.script.bytes;
    showProgress();
  };
  script.onerror = function () { fail(build.script.file + ' did not load'); };
  document.body.appendChild(script);
})();
