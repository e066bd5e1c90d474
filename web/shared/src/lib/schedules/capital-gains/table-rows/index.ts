export * from './lines';
export * from './blocks';
export * from './table-d';
export * from './table-e';
export * from './table-f';
