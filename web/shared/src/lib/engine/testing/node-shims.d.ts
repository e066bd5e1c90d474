// The few Node built-ins the engine's specs use to check results
// independently (the workspace carries no Node type package).
declare module 'node:crypto' {
  interface Hmac {
    update(data: string | Uint8Array): Hmac;
    digest(): NodeBuffer;
  }
  export function createHmac(alg: string, key: string | Uint8Array): Hmac;
}
declare module 'node:fs' {
  export function readFileSync(path: string, enc: 'utf8'): string;
  export function readdirSync(path: string): string[];
  export function existsSync(path: string): boolean;
  export function statSync(path: string): { isDirectory(): boolean };
}
declare module 'node:path' {
  export function resolve(...parts: string[]): string;
  export function join(...parts: string[]): string;
  export function dirname(path: string): string;
}
interface NodeBuffer extends Uint8Array {
  toString(enc?: string): string;
}
declare const Buffer: { from(data: string | Uint8Array, enc?: string): NodeBuffer };
declare const process: { cwd(): string; env: Record<string, string | undefined> };
