export * from '../../../../../shared/src/lib/schedules/heads/salary-hp-addresses';
