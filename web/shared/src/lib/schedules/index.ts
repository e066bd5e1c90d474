export { scheduleTotal } from './amounts';
export * from './deductions';
export * from './donations';
export * from './year-2026-27';
export * from './foreign';
export * from './pass-through';
export * from './exempt-income';
export * from './assets';
export * from './capital-gains';
