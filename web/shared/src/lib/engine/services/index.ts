export * from './engine-tokens';
export * from './json.service';
export * from './map.service';
export * from './common-function.service';
