// Settings `ng test` adds to its own Vitest set-up. Engine-building specs take
// a few seconds each on a two-core machine; 5 s (Vitest's default) left no room.
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: { testTimeout: 30_000 },
});
