import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { OrvaneForm1Module } from 'orvane-form1';

// Loads the ITR-1 library the first time its route is entered.
@NgModule({ imports: [CommonModule, OrvaneForm1Module] })
export class ITR1LibWrapperModule {}
