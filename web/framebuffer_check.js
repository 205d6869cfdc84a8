// Linked into the page (--js-library): SDL's renderer asks WebGL whether its
// canvas texture's framebuffer is complete each time it draws into it again,
// that is once a frame after showing it. The answer needs a round trip to the
// browser's GPU process, so the frame waits there until every drawing call
// sent before has been carried out (10-35 ms a frame on a software GPU). A
// framebuffer of one RGBA texture is always complete in WebGL, so the answer
// is given here without asking; the GPU process works on beside the next frame.
mergeInto(LibraryManager.library, {
  glCheckFramebufferStatus: function (target) {
    return 0x8CD5;  // GL_FRAMEBUFFER_COMPLETE
  },
  emscripten_glCheckFramebufferStatus: function (target) {
    return 0x8CD5;
  },
});
