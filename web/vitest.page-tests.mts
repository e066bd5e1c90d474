// Settings `ng test` adds to its own Vitest set-up. Engine-building specs take
// a few seconds each on a two-core machine, and the page walks of the full
// returns up to half a minute on a loaded one; the limit only guards against a
// hang, so it leaves them room (Vitest's 5 s left none, 30 s too little).
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: { testTimeout: 180_000, hookTimeout: 180_000 },
});
