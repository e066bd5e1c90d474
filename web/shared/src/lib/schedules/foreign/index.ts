export * from './fsi';
export * from './tr';
export * from './fa';
export * from './tr-memory';
