// Runs this library's specs directly (no Angular build needed for them).
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: { include: ['forms/itr2/src/**/*.spec.ts'], globals: true, environment: 'node' },
});
