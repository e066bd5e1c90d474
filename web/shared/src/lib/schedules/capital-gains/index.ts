export * from './cii';
export * from './items';
export * from './property';
export * from './treaty';
export * from './totals';
export * from './choices';
export * from './scrip';
export * from './vda';
