export { scheduleTotal } from './amounts';
export * from './deductions';
export * from './donations';
