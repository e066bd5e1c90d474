export * from './form';
export * from './view';
export * from './rules';
export * from './grid';
