export * from './schedule-al';
