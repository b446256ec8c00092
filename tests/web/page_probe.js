// SPDX-License-Identifier: GPL-3.0-or-later
// Run by the tests and the measurements before the page's own scripts (never part of the page that players
// load): keeps what the page tells through its "vexlorn-…" events in window.vexlorn… values that they read.
"use strict";
addEventListener("vexlorn-painted", (event) => {
  window.vexlornWindow = event.detail.window;
  window.vexlornPainted = event.detail.at;
});
addEventListener("vexlorn-active-window", (event) => { window.vexlornActiveWindow = event.detail; });
addEventListener("vexlorn-boxes", (event) => { window.vexlornOpenBoxes = event.detail; });
addEventListener("vexlorn-file-read", () => { window.vexlornLoads = (window.vexlornLoads || 0) + 1; });
addEventListener("vexlorn-loaded", (event) => { window.vexlornLastLoadMs = event.detail; });
addEventListener("vexlorn-saved", (event) => { window.vexlornLastSaveMs = event.detail; });
addEventListener("vexlorn-error", (event) => { window.vexlornError = event.detail; });
addEventListener("vexlorn-exit", (event) => { window.vexlornExit = event.detail; });
