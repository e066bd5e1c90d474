export { scheduleTotal } from './amounts';
export * from './deductions';
export * from './donations';
export * from './year-2026-27';
