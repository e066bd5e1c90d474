export * from './form';
export * from './view';
export * from './rules';
