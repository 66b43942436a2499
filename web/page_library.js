// Functions of the page that the program calls (linked with --js-library).
mergeInto(LibraryManager.library, {
  // A new tab that cannot reach back to the game through window.opener.
  lumora_page_open: function (urlPtr) {
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
  },
  lumora_page_share: function (textPtr, linkPtr, imagePtr) {
    const text = UTF8ToString(textPtr);
    const link = UTF8ToString(linkPtr);
    const bytes = FS.readFile(UTF8ToString(imagePtr));
    const file = new File([bytes], 'LUMORA.png', { type: 'image/png' });
    const data = { files: [file], text: text };
    // Browsers share only a web address as the link (Chromium refuses the
    // whole share for any other); the game's link for app stores is not one.
    if (/^https?:\/\//.test(link)) {
      data.url = link;
    }
    if (navigator.canShare && navigator.canShare(data)) {
      navigator.share(data).catch(function (error) {
        console.log('share not completed: ' + error);
      });
      return;
    }
    // No share sheet for pictures here: the picture is downloaded instead.
    const address = URL.createObjectURL(file);
    const anchor = document.createElement('a');
    anchor.href = address;
    anchor.download = file.name;
    document.body.appendChild(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(function () { URL.revokeObjectURL(address); }, 10000);
  },
});
